#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "history/CantoRegistrado.h"

namespace historial {

// Sung questions not yet in the history's database, kept in a small file beside it
// ("cantrelo-canto.pending") as the checked exams are: a sung question is written
// there when it is judged, and the history's thread moves what is there into the
// database and takes it out. So neither a kill nor a history another program holds
// loses one; it goes in at the next question, page or start. No record save is
// involved, so nothing waits for a confirmation. Every member may be called from
// either thread.
class PendientesCanto {
public:
    static constexpr const char* kFichero = "cantrelo-canto.pending";

    // The file's text and back; nullopt for a text this app did not write.
    static std::string Texto(const std::vector<CantoRegistrado>& cantos);
    static std::optional<std::vector<CantoRegistrado>> DeTexto(const std::string& texto);

    // Loads the file at ruta (none, or one that is not ours: nothing pending).
    void Cargar(const std::filesystem::path& ruta);
    // Adds a sung question; written to the file before it returns.
    void Anotar(const CantoRegistrado& canto);
    // What is pending, oldest first.
    [[nodiscard]] std::vector<CantoRegistrado> Todos() const;
    // Takes out the first n, once they are in the database.
    void Quitar(std::size_t n);
    [[nodiscard]] bool Vacio() const;

private:
    void Guardar() const;  // with mutex_ held

    mutable std::mutex mutex_;
    std::filesystem::path ruta_;
    std::vector<CantoRegistrado> cantos_;
};

}  // namespace historial
