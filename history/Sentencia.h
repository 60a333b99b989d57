#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace historial {

// One prepared statement. Values only ever reach SQL through Enlazar (bound
// parameters, numbered from 1); the SQL text itself is a constant of the caller.
class Sentencia {
public:
    Sentencia(sqlite3* db, const char* sql);
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    Sentencia(Sentencia&& otra) noexcept;
    Sentencia& operator=(Sentencia&&) = delete;
    ~Sentencia();

    Sentencia& Enlazar(int parametro, std::int64_t valor);
    Sentencia& Enlazar(int parametro, std::string_view valor);
    // Runs to the next row: true while there is one, false once done.
    bool Paso();
    // Runs a statement that returns no rows.
    void Ejecutar();
    // Ready to run again with new values.
    void Reiniciar();

    [[nodiscard]] std::int64_t Entero(int columna) const;
    [[nodiscard]] std::int32_t Entero32(int columna) const;
    // The column's value when it is an integer (no NULL, text or real) in range.
    [[nodiscard]] std::optional<std::int64_t> EnteroSi(int columna) const;
    [[nodiscard]] std::optional<std::int32_t> Entero32Si(int columna) const;
    [[nodiscard]] std::string Texto(int columna) const;

private:
    void Comprobar(int codigo, const char* que) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace historial
