#include "history/BaseDatos.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "history/ErrorHistorial.h"

namespace historial {
namespace {
// Another process may hold the lock for a moment; only the history's thread waits,
// and a write still busy after it is tried again later.
constexpr int kEsperaBloqueoMs = 500;
}  // namespace

BaseDatos::BaseDatos(const std::filesystem::path& ruta, bool soloLectura) {
    // A FIFO or a device in the file's place would hold the open or the first read.
    struct stat info {};
    if (::stat(ruta.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw ErrorHistorial("the history " + ruta.string() + " is not a regular file", SQLITE_CANTOPEN);
    }
    const bool escribible = !soloLectura && (::access(ruta.c_str(), F_OK) != 0 || ::access(ruta.c_str(), W_OK) == 0);
    const int modo = escribible ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int codigo = sqlite3_open_v2(ruta.c_str(), &db_, modo, nullptr);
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

bool BaseDatos::SoloLectura() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void BaseDatos::EsperaBloqueo(int ms) const {
    sqlite3_busy_timeout(db_, ms);
}

std::int64_t BaseDatos::UltimoId() const {
    return sqlite3_last_insert_rowid(db_);
}

}  // namespace historial
