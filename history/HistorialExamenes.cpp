#include "history/HistorialExamenes.h"

#include <map>
#include <string>
#include <system_error>

#include "history/ErrorHistorial.h"

namespace historial {
namespace {

constexpr const char* kEsquema = R"sql(
CREATE TABLE examen (
  id INTEGER PRIMARY KEY,
  fecha INTEGER NOT NULL,
  duracion INTEGER NOT NULL,
  nivel INTEGER NOT NULL,
  tiempo INTEGER NOT NULL,
  veces_repetir INTEGER NOT NULL
);
CREATE INDEX examen_fecha ON examen (fecha);
CREATE TABLE intervalo_activo (
  examen INTEGER NOT NULL REFERENCES examen (id) ON DELETE CASCADE,
  posicion INTEGER NOT NULL,
  intervalo INTEGER NOT NULL,
  id_intervalo TEXT NOT NULL,
  PRIMARY KEY (examen, posicion)
);
CREATE TABLE pregunta (
  examen INTEGER NOT NULL REFERENCES examen (id) ON DELETE CASCADE,
  posicion INTEGER NOT NULL,
  intervalo INTEGER NOT NULL,
  id_intervalo TEXT NOT NULL,
  midi_primera INTEGER NOT NULL,
  respuesta INTEGER NOT NULL,
  id_respuesta TEXT NOT NULL,
  PRIMARY KEY (examen, posicion)
);
PRAGMA user_version = 1;
)sql";

constexpr const char* kInsertarExamen =
    "INSERT INTO examen (fecha, duracion, nivel, tiempo, veces_repetir) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertarActivo =
    "INSERT INTO intervalo_activo (examen, posicion, intervalo, id_intervalo) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kInsertarPregunta =
    "INSERT INTO pregunta (examen, posicion, intervalo, id_intervalo, midi_primera, respuesta, id_respuesta) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kLeerExamenes =
    "SELECT id, fecha, duracion, nivel, tiempo, veces_repetir FROM examen ORDER BY fecha, id";
constexpr const char* kLeerActivos =
    "SELECT examen, intervalo, id_intervalo FROM intervalo_activo ORDER BY examen, posicion";
constexpr const char* kLeerPreguntas =
    "SELECT examen, intervalo, id_intervalo, midi_primera, respuesta, id_respuesta FROM pregunta "
    "ORDER BY examen, posicion";

// Ends an open transaction with a rollback unless it was committed.
class Transaccion {
public:
    explicit Transaccion(const BaseDatos& db) : db_(db) { db_.Ejecutar("BEGIN IMMEDIATE"); }
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    ~Transaccion() {
        if (!hecha_) {
            try {
                db_.Ejecutar("ROLLBACK");
            } catch (const ErrorHistorial&) {
                // A failed statement may have rolled back already.
            }
        }
    }
    void Confirmar() {
        db_.Ejecutar("COMMIT");
        hecha_ = true;
    }

private:
    const BaseDatos& db_;
    bool hecha_ = false;
};

void Renombrar(const std::filesystem::path& de, const std::filesystem::path& a) {
    std::error_code ec;
    if (!std::filesystem::exists(de, ec)) {
        return;
    }
    std::filesystem::rename(de, a, ec);
    if (ec) {
        throw ErrorHistorial("cannot set the history aside: " + ec.message(), 0);
    }
}

}  // namespace

HistorialExamenes::HistorialExamenes(const std::filesystem::path& ruta) : db_(std::make_unique<BaseDatos>(ruta)) {
    Preparar();
}

void HistorialExamenes::Preparar() {
    db_->Ejecutar("PRAGMA foreign_keys = ON");
    // Not a database, or damaged: the first statement that reads the file fails here.
    const std::string chequeo = db_->ConsultarTexto("PRAGMA quick_check");
    if (chequeo != "ok") {
        throw ErrorHistorial("the history is damaged: " + chequeo, ErrorHistorial::kEsquemaAjeno);
    }
    // Judged before anything is written, so a file that is not ours is set aside as it was.
    const std::int64_t version = db_->Consultar("PRAGMA user_version");
    const bool vacio = db_->Consultar("SELECT count(*) FROM sqlite_master") == 0;
    if (version == 0 && !vacio) {
        throw ErrorHistorial("the history holds tables of another program", ErrorHistorial::kEsquemaAjeno);
    }
    if (version != 0 && version != kVersionEsquema) {
        throw ErrorHistorial("the history has schema version " + std::to_string(version),
                             ErrorHistorial::kEsquemaAjeno);
    }
    db_->Ejecutar("PRAGMA journal_mode = WAL");
    // With the log, a commit survives the app ending at any point; only a power cut
    // can lose the last exam, and the check's tap does not wait on the disk.
    db_->Ejecutar("PRAGMA synchronous = NORMAL");
    if (version == 0) {
        CrearEsquema();
    }
    // Tables renamed or dropped by hand fail to prepare: also not a usable history.
    try {
        (void)db_->Preparar(kInsertarExamen);
        (void)db_->Preparar(kInsertarActivo);
        (void)db_->Preparar(kInsertarPregunta);
    } catch (const ErrorHistorial& e) {
        throw ErrorHistorial(std::string("the history's tables are not ours: ") + e.what(),
                             ErrorHistorial::kEsquemaAjeno);
    }
}

void HistorialExamenes::CrearEsquema() {
    Transaccion t(*db_);
    db_->Ejecutar(kEsquema);
    t.Confirmar();
}

std::filesystem::path HistorialExamenes::Apartar(const std::filesystem::path& ruta, std::int64_t ticks) {
    std::filesystem::path apartado = ruta;
    apartado += ".damaged-" + std::to_string(ticks);
    // The journal files go along: a new file must not pick up the old one's log.
    for (const char* sufijo : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path de = ruta;
        de += sufijo;
        std::filesystem::path a = apartado;
        a += sufijo;
        Renombrar(de, a);
    }
    Renombrar(ruta, apartado);
    return apartado;
}

HistorialExamenes::Apertura HistorialExamenes::AbrirOApartar(const std::filesystem::path& ruta, std::int64_t ticks) {
    try {
        return {std::make_unique<HistorialExamenes>(ruta), std::nullopt};
    } catch (const ErrorHistorial& e) {
        std::error_code ec;
        if (!e.Apartable() || !std::filesystem::exists(ruta, ec)) {
            throw;
        }
    }
    const std::filesystem::path apartado = Apartar(ruta, ticks);
    return {std::make_unique<HistorialExamenes>(ruta), apartado};
}

void HistorialExamenes::Anadir(const ExamenRegistrado& examen) {
    Transaccion t(*db_);
    Sentencia insertar = db_->Preparar(kInsertarExamen);
    insertar.Enlazar(1, examen.fecha)
        .Enlazar(2, examen.duracion)
        .Enlazar(3, std::int64_t{examen.nivel})
        .Enlazar(4, std::int64_t{examen.tiempo})
        .Enlazar(5, std::int64_t{examen.vecesRepetir})
        .Ejecutar();
    const std::int64_t id = db_->UltimoId();

    Sentencia activo = db_->Preparar(kInsertarActivo);
    for (std::size_t i = 0; i < examen.intervalosActivos.size(); ++i) {
        const IntervaloRegistrado& intervalo = examen.intervalosActivos[i];
        activo.Enlazar(1, id)
            .Enlazar(2, static_cast<std::int64_t>(i))
            .Enlazar(3, std::int64_t{intervalo.indice})
            .Enlazar(4, intervalo.id)
            .Ejecutar();
        activo.Reiniciar();
    }

    Sentencia pregunta = db_->Preparar(kInsertarPregunta);
    for (std::size_t i = 0; i < examen.preguntas.size(); ++i) {
        const PreguntaRegistrada& p = examen.preguntas[i];
        pregunta.Enlazar(1, id)
            .Enlazar(2, static_cast<std::int64_t>(i))
            .Enlazar(3, std::int64_t{p.preguntado.indice})
            .Enlazar(4, p.preguntado.id)
            .Enlazar(5, std::int64_t{p.midiPrimerNota})
            .Enlazar(6, std::int64_t{p.respondido.indice})
            .Enlazar(7, p.respondido.id)
            .Ejecutar();
        pregunta.Reiniciar();
    }
    t.Confirmar();
}

std::vector<ExamenRegistrado> HistorialExamenes::Leer() const {
    std::vector<ExamenRegistrado> examenes;
    std::map<std::int64_t, std::size_t> porId;
    Sentencia leer = db_->Preparar(kLeerExamenes);
    while (leer.Paso()) {
        ExamenRegistrado e;
        e.fecha = leer.Entero(1);
        e.duracion = leer.Entero(2);
        e.nivel = leer.Entero32(3);
        e.tiempo = leer.Entero32(4);
        e.vecesRepetir = leer.Entero32(5);
        porId[leer.Entero(0)] = examenes.size();
        examenes.push_back(std::move(e));
    }
    auto examenDe = [&](std::int64_t id) -> ExamenRegistrado& { return examenes.at(porId.at(id)); };

    Sentencia activos = db_->Preparar(kLeerActivos);
    while (activos.Paso()) {
        examenDe(activos.Entero(0)).intervalosActivos.push_back({activos.Entero32(1), activos.Texto(2)});
    }
    Sentencia preguntas = db_->Preparar(kLeerPreguntas);
    while (preguntas.Paso()) {
        PreguntaRegistrada p;
        p.preguntado = {preguntas.Entero32(1), preguntas.Texto(2)};
        p.midiPrimerNota = preguntas.Entero32(3);
        p.respondido = {preguntas.Entero32(4), preguntas.Texto(5)};
        examenDe(preguntas.Entero(0)).preguntas.push_back(std::move(p));
    }
    return examenes;
}

}  // namespace historial
