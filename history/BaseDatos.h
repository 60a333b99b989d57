#pragma once

#include <cstdint>
#include <filesystem>

#include "history/Sentencia.h"

struct sqlite3;

namespace historial {

// An open SQLite database file. Every failure is an ErrorHistorial.
class BaseDatos {
public:
    // Opened for writing when the file and its folder allow it, else for reading;
    // soloLectura opens it for reading in any case. Only a regular file (or none,
    // which is made) is opened: anything else at ruta fails as CANTOPEN.
    explicit BaseDatos(const std::filesystem::path& ruta, bool soloLectura = false);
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
    // Opened for reading only (asked for, or the file cannot be written).
    [[nodiscard]] bool SoloLectura() const;
    // How long a statement waits for another process's lock before it is busy.
    void EsperaBloqueo(int ms) const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace historial
