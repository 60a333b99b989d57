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
    static constexpr std::int64_t kVersionEsquema = 1;

    // Opens the history at ruta, making a new one when there is none. Throws
    // ErrorHistorial; Danado() says the file is not a usable history.
    explicit HistorialExamenes(const std::filesystem::path& ruta);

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

    // Appends one exam in one transaction: all of it or nothing.
    void Anadir(const ExamenRegistrado& examen);
    // Every exam, oldest first.
    [[nodiscard]] std::vector<ExamenRegistrado> Leer() const;

private:
    void Preparar();
    void CrearEsquema();

    std::unique_ptr<BaseDatos> db_;
};

}  // namespace historial
