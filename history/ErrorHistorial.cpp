/*
 * Sorts a failure's code into the groups that callers act on, accepting both SQLite's codes and
 * the two negative ones defined here.
 */
#include "history/ErrorHistorial.h"

#include <sqlite3.h>

namespace historial {

ErrorHistorial::ErrorHistorial(const std::string& que, int codigo) : std::runtime_error(que), codigo_(codigo) {}

bool ErrorHistorial::Danado() const {
    // Extended codes keep the primary one in the low byte: 517 & 0xff is 5, SQLITE_BUSY. Negative
    // codes are kept out, since masking -1 would give 255.
    const int primario = codigo_ < 0 ? 0 : codigo_ & 0xff;
    return codigo_ == kEsquemaAjeno || primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB ||
           primario == SQLITE_FORMAT;
}

bool ErrorHistorial::Apartable() const {
    const int primario = codigo_ < 0 ? 0 : codigo_ & 0xff;
    return Danado() || primario == SQLITE_CANTOPEN;
}

bool ErrorHistorial::Ocupado() const {
    const int primario = codigo_ & 0xff;
    return codigo_ >= 0 && (primario == SQLITE_BUSY || primario == SQLITE_LOCKED);
}

bool ErrorHistorial::SinEscritura() const {
    const int primario = codigo_ & 0xff;
    return codigo_ == kSoloLectura || (codigo_ >= 0 && (primario == SQLITE_READONLY || primario == SQLITE_PERM));
}

}  // namespace historial
