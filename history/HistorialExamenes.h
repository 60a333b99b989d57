#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "history/BaseDatos.h"
#include "history/ExamenRegistrado.h"

namespace historial {

// The exam history: an SQLite database beside the save file, one row per checked
// exam and one per question. It is never needed to read or write the save file.
class HistorialExamenes {
public:
    // The schema this code reads and writes (PRAGMA user_version).
    static constexpr std::int64_t kVersionEsquema = 2;

    // How the history was opened. One that can be read but not written, and one
    // written by a later version (a higher user_version), are kept as they are and
    // only read.
    enum class Modo { Escritura, SoloLectura, VersionPosterior };

    // Opens the history at ruta, making a new one when there is none. Throws
    // ErrorHistorial; Danado() says the file is not a usable history.
    explicit HistorialExamenes(const std::filesystem::path& ruta, bool soloLectura = false);

    struct Apertura {
        std::unique_ptr<HistorialExamenes> historial;
        // Where a damaged history was moved before a new one was started.
        std::optional<std::filesystem::path> apartado;
    };
    // Opens the history; one that is damaged, foreign or cannot be opened is renamed
    // to "<name>.damaged-<ticks>" (with its journal files) and a new one started.
    // Throws when not even a new one can be made.
    static Apertura AbrirOApartar(const std::filesystem::path& ruta, std::int64_t ticks);
    // Renames a history and its journal files aside; returns the new name.
    static std::filesystem::path Apartar(const std::filesystem::path& ruta, std::int64_t ticks);

    [[nodiscard]] Modo Acceso() const { return modo_; }
    [[nodiscard]] const BaseDatos& Base() const { return *db_; }

    // Appends one exam in one transaction: all of it or nothing. Throws on a history
    // opened only for reading.
    void Anadir(const ExamenRegistrado& examen);
    // The history already holds this exam: one of the same time, level and length.
    [[nodiscard]] bool Contiene(const ExamenRegistrado& examen) const;

    // What a read gives: the exams that could be read whole, oldest first, and how
    // many rows were left out because no exam of this app could have written them
    // (no such exam, a NULL or a value out of range, a date outside years 1-9999).
    struct Lectura {
        std::vector<ExamenRegistrado> examenes;
        std::size_t omitidas = 0;
    };
    [[nodiscard]] Lectura LeerTodo() const;
    // The rows LeerTodo leaves out, counted in SQL without reading the exams.
    [[nodiscard]] std::int64_t Omitidas() const;
    // Every exam that could be read, oldest first.
    [[nodiscard]] std::vector<ExamenRegistrado> Leer() const { return LeerTodo().examenes; }

private:
    void Preparar(const std::filesystem::path& ruta);
    void CrearEsquema();
    // Version 1 to 2: the drill mark on every exam (0, an exam of the levels).
    void Migrar();
    [[nodiscard]] bool TienePractica() const;

    std::unique_ptr<BaseDatos> db_;
    Modo modo_ = Modo::Escritura;
    bool vacio_ = false;
    bool conPractica_ = false;  // the exam table has the drill mark (version 2 on)  // read-only and without our
                                // tables: reads as no exam
};

}  // namespace historial
