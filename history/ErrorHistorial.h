#pragma once

#include <stdexcept>
#include <string>

namespace historial {

// A failure of the history database, with SQLite's result code: a damaged or
// foreign file is set aside and a new one started; anything else is reported.
class ErrorHistorial : public std::runtime_error {
public:
    ErrorHistorial(const std::string& que, int codigo);

    // The file is not a history we can use (not a database, damaged, or another schema).
    [[nodiscard]] bool Danado() const;
    // An existing file that is damaged or cannot be opened at all: set aside, a new
    // one takes its place. A busy or locked file (another window), and one that can
    // be read but not written, are never that.
    [[nodiscard]] bool Apartable() const;
    // Another process holds the lock: the same write goes through later.
    [[nodiscard]] bool Ocupado() const;
    // The file can be read but not written.
    [[nodiscard]] bool SinEscritura() const;

    // Result code for a file whose schema is not ours.
    static constexpr int kEsquemaAjeno = -1;
    // Result code for a write to a history opened for reading only.
    static constexpr int kSoloLectura = -2;

private:
    int codigo_;
};

}  // namespace historial
