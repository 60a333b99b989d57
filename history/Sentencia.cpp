/*
 * Wraps one SQLite statement from preparation to finalization, turning SQLite error codes into
 * ErrorHistorial. Callers bind values, step with Paso and read columns while it returns true;
 * Reiniciar comes before binding again for another run. Column reads either convert or throw, or,
 * in the Si variants, give nullopt for unfit values.
 */
#include "history/Sentencia.h"

#include <sqlite3.h>

#include <limits>

#include "history/ErrorHistorial.h"

namespace historial {

Sentencia::Sentencia(sqlite3* db, const char* sql) : db_(db) {
    Comprobar(sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr), "prepare");
}

// The source's handle is nulled so that only one object finalizes the statement; finalizing null
// is a no-op.
Sentencia::Sentencia(Sentencia&& otra) noexcept : db_(otra.db_), stmt_(otra.stmt_) {
    otra.stmt_ = nullptr;
}

Sentencia::~Sentencia() {
    sqlite3_finalize(stmt_);
}

Sentencia& Sentencia::Enlazar(int parametro, std::int64_t valor) {
    Comprobar(sqlite3_bind_int64(stmt_, parametro, valor), "bind");
    return *this;
}

Sentencia& Sentencia::Enlazar(int parametro, std::string_view valor) {
    if (valor.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ErrorHistorial("text too long for the history", SQLITE_TOOBIG);
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before the
    // step.
    Comprobar(sqlite3_bind_text(stmt_, parametro, valor.data(), static_cast<int>(valor.size()), SQLITE_TRANSIENT),
              "bind");
    return *this;
}

bool Sentencia::Paso() {
    const int codigo = sqlite3_step(stmt_);
    if (codigo == SQLITE_ROW) {
        return true;
    }
    if (codigo == SQLITE_DONE) {
        return false;
    }
    // Neither a row nor the end, so Comprobar throws here, for instance on SQLITE_BUSY.
    Comprobar(codigo, "step");
    return false;
}

void Sentencia::Ejecutar() {
    while (Paso()) {
    }
}

void Sentencia::Reiniciar() {
    // Reset comes first, as SQLite refuses new bindings on a statement still in mid-run. Its
    // result repeats the last step's error, which Paso has already thrown.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Sentencia::Entero(int columna) const {
    return sqlite3_column_int64(stmt_, columna);
}

// NULL reads as 0 through SQLite's conversion, while 2147483648 throws instead of wrapping to a
// negative number.
std::int32_t Sentencia::Entero32(int columna) const {
    const std::int64_t valor = Entero(columna);
    if (valor < std::numeric_limits<std::int32_t>::min() || valor > std::numeric_limits<std::int32_t>::max()) {
        throw ErrorHistorial("value out of range in the history", SQLITE_CORRUPT);
    }
    return static_cast<std::int32_t>(valor);
}

std::optional<std::int64_t> Sentencia::EnteroSi(int columna) const {
    if (sqlite3_column_type(stmt_, columna) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return Entero(columna);
}

std::optional<std::int32_t> Sentencia::Entero32Si(int columna) const {
    const std::optional<std::int64_t> valor = EnteroSi(columna);
    if (!valor || *valor < std::numeric_limits<std::int32_t>::min() ||
        *valor > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*valor);
}

std::string Sentencia::Texto(int columna) const {
    const unsigned char* texto = sqlite3_column_text(stmt_, columna);
    if (texto == nullptr) {
        return {};
    }
    // The byte count is asked for after the text, so it measures the UTF-8 form and keeps embedded
    // zeros.
    return {reinterpret_cast<const char*>(texto), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, columna))};
}

void Sentencia::Comprobar(int codigo, const char* que) const {
    if (codigo != SQLITE_OK) {
        throw ErrorHistorial(std::string("history ") + que + ": " + sqlite3_errmsg(db_), codigo);
    }
}

}  // namespace historial
