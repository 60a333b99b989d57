#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "history/ExamenRegistrado.h"
#include "history/HistorialExamenes.h"
#include "history/ResumenHistorial.h"

namespace historial {

class TrabajadorHistorial;

// The app's exam history in the data directory. The database is only ever touched
// on the history's own thread (TrabajadorHistorial): the frame thread notes each
// checked exam (PendientesHistorial), asks for reads, and gets the results back in
// a later frame through Aplicar. A failure is told to the user through the
// notification banner and never reaches the exam or the save file.
class RegistroHistorial {
public:
    static constexpr const char* kFichero = "cantrelo-historial.db";

    static std::filesystem::path Ruta();
    // With a thread of its own (the window) or without (tests, headless: every
    // request done before it returns). Takes effect at the next Iniciar.
    static void EnSegundoPlano(bool si);
    // A new run: forgets what was open, starts the history's thread, opens the
    // history and settles the exams a killed run left pending against the record.
    static void Iniciar();
    // Writes what is still queued and ends the history's thread (the app's end).
    static void Terminar();
    // Frame thread, every frame: applies what the history's thread handed back and
    // retries exams a busy history could not take.
    static void Aplicar();

    // Listener of a new exam: its training time starts now.
    static void AlGenerarExamen();
    // Listener of a check about to be saved in the record: the exam is noted as pending.
    static void AlGuardarExamen();
    // Listener of a saved check: the pending exam is confirmed and handed to the writer.
    static void AlComprobarExamen();
    // The exam of the app state as the history keeps it, checked at `fecha`.
    static ExamenRegistrado ExamenActual(std::int64_t fecha, std::optional<std::int64_t> inicio);
    // Questions the record has counted, over all levels: the mark of a pending exam.
    static std::int64_t PreguntasDelRegistro();

    // Appends a drill session (practica set): noted in the pending file at once
    // (confirmed, since the record never counts it), then written on the history's
    // thread, so a busy history or the app's end right after loses none of it.
    static void AnadirPractica(ExamenRegistrado practica);
    // `aviso` runs in Terminar before the last writes (the app's end): what only a
    // screen holds is handed over there. Returns the id to retire it with.
    static std::size_t AntesDeTerminar(std::function<void()> aviso);
    static void RetirarAntesDeTerminar(std::size_t id);

    // Reads every exam on the history's thread and hands them to `listo` on the frame
    // thread (in this call without a thread).
    using Listo = std::function<void(const std::vector<ExamenRegistrado>&)>;
    static void Leer(Listo listo);
    // Sums the history for the weeks and days up to `hoy` on the history's thread
    // (ResumenHistorial) and hands them to `listo` on the frame thread. The first
    // time in a run, rows left out are counted too, and the user told once.
    using ResumenListo = std::function<void(const ResumenHistorial&)>;
    static void Resumir(std::int64_t hoy, int semanas, int dias, ResumenListo listo);
    // Runs `tarea` on the history's thread with the history open (null when it cannot
    // be opened; `ocupado` when another program holds it): for the history's tables
    // beyond the exam's (the sung questions). A task that returns true changed the
    // history, and Version() grows.
    using Tarea = std::function<bool(TrabajadorHistorial& t, HistorialExamenes* historial, bool ocupado)>;
    static void EnHilo(Tarea tarea);
    // Every exam, waiting for the history's thread (tests and tools; never a frame).
    static std::vector<ExamenRegistrado> Examenes();
    // Grows with every exam appended or history opened, so views know when to redraw.
    static std::uint64_t Version();
    // Same as Terminar, then forgets the pending start time (tests).
    static void Reset();
};

}  // namespace historial
