#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "history/ExamenRegistrado.h"

namespace historial {

// Checked exams not yet in the history database, kept in a small file beside it
// ("cantrelo-historial.pending") so that neither a kill nor a busy history loses
// one. An exam is noted before the record is saved and confirmed once it is; the
// history's thread moves confirmed exams into the database and takes them out.
// A start that finds an unconfirmed exam keeps it when the record holds it: the
// record's count of questions ever checked has reached the exam's mark. Drill
// sessions pass through it too, confirmed when noted, since the record never sees them.
// Every member may be called from either thread.
class PendientesHistorial {
public:
    static constexpr const char* kFichero = "cantrelo-historial.pending";

    struct Pendiente {
        ExamenRegistrado examen;
        std::int64_t marca = 0;  // the record's questions checked, this exam's included
        bool confirmado = false;
        // Read from the file at start: a killed run may have written it into the
        // database already. Not kept in the file.
        bool recuperado = false;

        bool operator==(const Pendiente&) const = default;
    };

    // The file's text and back; nullopt for a text this app did not write.
    static std::string Texto(const std::vector<Pendiente>& pendientes);
    static std::optional<std::vector<Pendiente>> DeTexto(const std::string& texto);

    // Loads the file at ruta (none, or one that cannot be read: nothing pending).
    void Cargar(const std::filesystem::path& ruta);
    // Notes an exam about to be saved in the record; an earlier one never confirmed
    // (its save failed) is dropped. Written to the file before it returns.
    void Anotar(const ExamenRegistrado& examen, std::int64_t marca);
    // Notes what the record never counts (a drill session) as ready to move at once.
    // Written to the file before it returns.
    void AnotarConfirmado(const ExamenRegistrado& examen);
    // The record holding the last noted exam was saved.
    void Confirmar();
    // At start: unconfirmed exams whose mark the record has reached are confirmed,
    // the others dropped.
    void Resolver(std::int64_t preguntasDelRegistro);
    // The confirmed exams, oldest first.
    [[nodiscard]] std::vector<Pendiente> Confirmados() const;
    // Takes these out once they are in the database.
    void Quitar(const std::vector<Pendiente>& hechos);
    [[nodiscard]] bool Vacio() const;

private:
    void Guardar() const;  // with mutex_ held

    mutable std::mutex mutex_;
    std::filesystem::path ruta_;
    std::vector<Pendiente> pendientes_;
};

}  // namespace historial
