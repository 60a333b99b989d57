#include "history/BaseDatos.h"

#include <sqlite3.h>

#include <string>

#include "history/ErrorHistorial.h"

namespace historial {
namespace {
// Another process (a second window) may hold the write lock for a moment.
constexpr int kEsperaBloqueoMs = 2000;
}  // namespace

BaseDatos::BaseDatos(const std::filesystem::path& ruta) {
    const int codigo = sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (codigo != SQLITE_OK) {
        const std::string que = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(codigo);
        sqlite3_close(db_);
        db_ = nullptr;
        throw ErrorHistorial("cannot open the history " + ruta.string() + ": " + que, codigo);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kEsperaBloqueoMs);
}

BaseDatos::~BaseDatos() {
    sqlite3_close(db_);
}

Sentencia BaseDatos::Preparar(const char* sql) const {
    return {db_, sql};
}

void BaseDatos::Ejecutar(const char* sql) const {
    char* mensaje = nullptr;
    const int codigo = sqlite3_exec(db_, sql, nullptr, nullptr, &mensaje);
    if (codigo != SQLITE_OK) {
        const std::string que = mensaje != nullptr ? mensaje : sqlite3_errstr(codigo);
        sqlite3_free(mensaje);
        throw ErrorHistorial("history: " + que, sqlite3_extended_errcode(db_));
    }
}

std::int64_t BaseDatos::Consultar(const char* sql) const {
    Sentencia s = Preparar(sql);
    return s.Paso() ? s.Entero(0) : 0;
}

std::string BaseDatos::ConsultarTexto(const char* sql) const {
    Sentencia s = Preparar(sql);
    return s.Paso() ? s.Texto(0) : std::string();
}

std::int64_t BaseDatos::UltimoId() const {
    return sqlite3_last_insert_rowid(db_);
}

}  // namespace historial
