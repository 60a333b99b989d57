#pragma once

#include <cstdint>
#include <filesystem>

#include "history/Sentencia.h"

struct sqlite3;

namespace historial {

// An open SQLite database file. Every failure is an ErrorHistorial.
class BaseDatos {
public:
    explicit BaseDatos(const std::filesystem::path& ruta);
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;
    BaseDatos(BaseDatos&&) = delete;
    BaseDatos& operator=(BaseDatos&&) = delete;
    ~BaseDatos();

    // sql is a constant of the caller; values go through Sentencia::Enlazar.
    [[nodiscard]] Sentencia Preparar(const char* sql) const;
    // Runs constant SQL (schema, pragmas, transaction control) without values.
    void Ejecutar(const char* sql) const;
    // The first column of the first row of a constant query.
    [[nodiscard]] std::int64_t Consultar(const char* sql) const;
    [[nodiscard]] std::string ConsultarTexto(const char* sql) const;
    [[nodiscard]] std::int64_t UltimoId() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace historial
