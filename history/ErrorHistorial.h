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
    // An existing file that is damaged or cannot be opened for writing: set aside, a
    // new one takes its place. A busy or locked file (another window) is never that.
    [[nodiscard]] bool Apartable() const;

    // Result code for a file whose schema is not ours.
    static constexpr int kEsquemaAjeno = -1;

private:
    int codigo_;
};

}  // namespace historial
