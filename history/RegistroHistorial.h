#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "history/ExamenRegistrado.h"
#include "history/HistorialExamenes.h"

namespace historial {

// The app's exam history in the data directory: opened on first use, every
// checked exam appended. A failure is told to the user through the notification
// banner and never reaches the exam or the save file.
class RegistroHistorial {
public:
    static constexpr const char* kFichero = "cantrelo-historial.db";

    static std::filesystem::path Ruta();
    // Listener of a new exam: its training time starts now.
    static void AlGenerarExamen();
    // Listener of a saved check: appends the exam held in the app state.
    static void AlComprobarExamen();
    // The exam of the app state as the history keeps it, checked at `fecha`.
    static ExamenRegistrado ExamenActual(std::int64_t fecha, std::optional<std::int64_t> inicio);
    // Every exam of the history, oldest first; empty when it cannot be read.
    static const std::vector<ExamenRegistrado>& Examenes();
    // Grows with every exam appended, so views know when to redraw.
    static std::uint64_t Version();
    // Forgets the open history and the pending start time (a new run, tests).
    static void Reset();

private:
    // The open history of the current data directory, or null after telling the user.
    // After a failure to open it, only a retry opens it again.
    static HistorialExamenes* Abierto(bool reintentar);
};

}  // namespace historial
