#include "history/HistorialExamenes.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "history/ErrorHistorial.h"
#include "history/FechaLocal.h"
#include "history/Transaccion.h"

namespace historial {
namespace {

constexpr const char* kEsquema = R"sql(
CREATE TABLE examen (
  id INTEGER PRIMARY KEY,
  fecha INTEGER NOT NULL,
  duracion INTEGER NOT NULL,
  nivel INTEGER NOT NULL,
  tiempo INTEGER NOT NULL,
  veces_repetir INTEGER NOT NULL,
  practica INTEGER NOT NULL DEFAULT 0
);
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
CREATE INDEX examen_fecha ON examen (fecha);
PRAGMA user_version = 2;
)sql";

// Indices the sums need: by date for the weeks and days, by asked interval and
// answer for the right answers and the confusions (the question rows alone).
constexpr const char* kIndices = R"sql(
CREATE INDEX IF NOT EXISTS examen_fecha ON examen (fecha);
CREATE INDEX IF NOT EXISTS pregunta_par ON pregunta (intervalo, respuesta);
)sql";

// Version 1 had no drill mark: every exam it holds was an exam of the levels.
constexpr const char* kMigrarA2 = R"sql(
ALTER TABLE examen ADD COLUMN practica INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 2;
)sql";
constexpr const char* kTienePractica = "SELECT count(*) FROM pragma_table_info('examen') WHERE name = 'practica'";

constexpr const char* kInsertarExamen =
    "INSERT INTO examen (fecha, duracion, nivel, tiempo, veces_repetir, practica) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kInsertarActivo =
    "INSERT INTO intervalo_activo (examen, posicion, intervalo, id_intervalo) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kInsertarPregunta =
    "INSERT INTO pregunta (examen, posicion, intervalo, id_intervalo, midi_primera, respuesta, id_respuesta) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kLeerExamenes =
    "SELECT id, fecha, duracion, nivel, tiempo, veces_repetir, practica FROM examen ORDER BY fecha, id";
// A history of version 1 opened for reading only keeps its old table.
constexpr const char* kLeerExamenesV1 =
    "SELECT id, fecha, duracion, nivel, tiempo, veces_repetir, 0 FROM examen ORDER BY fecha, id";
constexpr const char* kLeerActivos =
    "SELECT examen, intervalo, id_intervalo FROM intervalo_activo ORDER BY examen, posicion";
constexpr const char* kLeerPreguntas =
    "SELECT examen, intervalo, id_intervalo, midi_primera, respuesta, id_respuesta FROM pregunta "
    "ORDER BY examen, posicion";

// What LeerTodo leaves out, the same tests in SQL: "IS NOT 1" also holds for NULL.
#define CANTRELO_ENTERO(c) "(typeof(" c ") = 'integer' AND " c " BETWEEN -2147483648 AND 2147483647)"
#define CANTRELO_EXAMEN_BUENO(e)                                                       \
    "(typeof(" e ".fecha) = 'integer' AND " e ".fecha BETWEEN 0 AND ?1 AND typeof(" e  \
    ".duracion) = 'integer' AND " CANTRELO_ENTERO(e ".nivel") " AND " CANTRELO_ENTERO( \
        e ".tiempo") " AND " CANTRELO_ENTERO(e ".veces_repetir") ")"
constexpr const char* kContarOmitidas =
    "SELECT (SELECT count(*) FROM examen e WHERE " CANTRELO_EXAMEN_BUENO("e") " IS NOT 1) + "
    "(SELECT count(*) FROM intervalo_activo a WHERE (" CANTRELO_ENTERO("a.intervalo") " AND typeof(a.examen) = 'integer' AND EXISTS (SELECT 1 FROM "
    "examen e WHERE e.id = a.examen AND " CANTRELO_EXAMEN_BUENO("e") ")) IS NOT 1) + "
    "(SELECT count(*) FROM pregunta p WHERE (" CANTRELO_ENTERO("p.intervalo") " AND " CANTRELO_ENTERO(
        "p.midi_primera") " AND " CANTRELO_ENTERO("p.respuesta") " AND typeof(p.examen) = 'integer' AND EXISTS (SELECT 1 FROM examen e "
                                                                 "WHERE e.id = p.examen AND " CANTRELO_EXAMEN_BUENO("e") ")) IS NOT 1)";
#undef CANTRELO_EXAMEN_BUENO
#undef CANTRELO_ENTERO

constexpr const char* kBuscarExamen = "SELECT 1 FROM examen WHERE fecha = ?1 AND nivel = ?2 AND duracion = ?3 LIMIT 1";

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

HistorialExamenes::HistorialExamenes(const std::filesystem::path& ruta, bool soloLectura)
    : db_(std::make_unique<BaseDatos>(ruta, soloLectura)) {
    if (db_->SoloLectura()) {
        modo_ = Modo::SoloLectura;
    }
    Preparar(ruta);
}

void HistorialExamenes::Preparar(const std::filesystem::path& ruta) {
    db_->Ejecutar("PRAGMA foreign_keys = ON");
    // Not a database, or damaged: the first statement that reads the file fails here.
    // Opening runs on the history's own thread, never on the frame's.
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
    if (version < 0) {
        throw ErrorHistorial("the history has schema version " + std::to_string(version),
                             ErrorHistorial::kEsquemaAjeno);
    }
    if (version > kVersionEsquema) {
        // A later version's history: kept as it is, read as far as its tables allow.
        db_ = std::make_unique<BaseDatos>(ruta, true);
        db_->Ejecutar("PRAGMA foreign_keys = ON");
        modo_ = Modo::VersionPosterior;
        conPractica_ = TienePractica();
        return;
    }
    if (modo_ == Modo::SoloLectura) {
        vacio_ = vacio;
        conPractica_ = !vacio && TienePractica();
        return;
    }
    db_->Ejecutar("PRAGMA journal_mode = WAL");
    // With the log, a commit survives the app ending at any point; only a power cut
    // can lose the last exam, and the check's tap does not wait on the disk.
    db_->Ejecutar("PRAGMA synchronous = NORMAL");
    if (version == 0) {
        CrearEsquema();
    } else if (version == 1) {
        Migrar();
    }
    conPractica_ = true;
    // Tables renamed or dropped by hand fail to prepare: also not a usable history.
    try {
        (void)db_->Preparar(kInsertarExamen);
        (void)db_->Preparar(kInsertarActivo);
        (void)db_->Preparar(kInsertarPregunta);
    } catch (const ErrorHistorial& e) {
        throw ErrorHistorial(std::string("the history's tables are not ours: ") + e.what(),
                             ErrorHistorial::kEsquemaAjeno);
    }
    // For the sums of the progress page (older histories get it here).
    db_->Ejecutar(kIndices);
}

void HistorialExamenes::CrearEsquema() {
    Transaccion t(*db_);
    db_->Ejecutar(kEsquema);
    t.Confirmar();
}

void HistorialExamenes::Migrar() {
    // A version 1 history whose exam table is not ours fails here: set aside as foreign.
    try {
        Transaccion t(*db_);
        db_->Ejecutar(kMigrarA2);
        t.Confirmar();
    } catch (const ErrorHistorial& e) {
        if (e.Ocupado() || e.SinEscritura()) {
            throw;
        }
        throw ErrorHistorial(std::string("the history's tables are not ours: ") + e.what(),
                             ErrorHistorial::kEsquemaAjeno);
    }
}

bool HistorialExamenes::TienePractica() const {
    return db_->Consultar(kTienePractica) > 0;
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
    if (modo_ != Modo::Escritura) {
        throw ErrorHistorial("the history is open for reading only", ErrorHistorial::kSoloLectura);
    }
    Transaccion t(*db_);
    Sentencia insertar = db_->Preparar(kInsertarExamen);
    insertar.Enlazar(1, examen.fecha)
        .Enlazar(2, examen.duracion)
        .Enlazar(3, std::int64_t{examen.nivel})
        .Enlazar(4, std::int64_t{examen.tiempo})
        .Enlazar(5, std::int64_t{examen.vecesRepetir})
        .Enlazar(6, std::int64_t{examen.practica ? 1 : 0})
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

bool HistorialExamenes::Contiene(const ExamenRegistrado& examen) const {
    if (vacio_) {
        return false;
    }
    Sentencia s = db_->Preparar(kBuscarExamen);
    s.Enlazar(1, examen.fecha).Enlazar(2, std::int64_t{examen.nivel}).Enlazar(3, examen.duracion);
    return s.Paso();
}

std::int64_t HistorialExamenes::Omitidas() const {
    if (vacio_) {
        return 0;
    }
    Sentencia s = db_->Preparar(kContarOmitidas);
    s.Enlazar(1, FechaLocal::kTicksHasta10000 - 1);
    return s.Paso() ? s.Entero(0) : 0;
}

HistorialExamenes::Lectura HistorialExamenes::LeerTodo() const {
    Lectura lectura;
    if (vacio_) {
        return lectura;
    }
    std::vector<ExamenRegistrado>& examenes = lectura.examenes;
    // Rows are read one by one as they come: a row no exam of ours could have
    // written is counted and left out, and every other one is kept.
    std::unordered_map<std::int64_t, std::size_t> porId;
    Sentencia leer = db_->Preparar(conPractica_ ? kLeerExamenes : kLeerExamenesV1);
    while (leer.Paso()) {
        const std::optional<std::int64_t> id = leer.EnteroSi(0);
        const std::optional<std::int64_t> fecha = leer.EnteroSi(1);
        const std::optional<std::int64_t> duracion = leer.EnteroSi(2);
        const std::optional<std::int32_t> nivel = leer.Entero32Si(3);
        const std::optional<std::int32_t> tiempo = leer.Entero32Si(4);
        const std::optional<std::int32_t> veces = leer.Entero32Si(5);
        if (!id || !fecha || !FechaLocal::Valida(*fecha) || !duracion || !nivel || !tiempo || !veces) {
            ++lectura.omitidas;
            continue;
        }
        ExamenRegistrado e;
        e.fecha = *fecha;
        e.duracion = *duracion;
        e.nivel = *nivel;
        e.tiempo = *tiempo;
        e.vecesRepetir = *veces;
        // Any value but 1 reads as an exam: the mark only ever holds 0 or 1.
        e.practica = leer.EnteroSi(6) == std::optional<std::int64_t>{1};
        porId[*id] = examenes.size();
        examenes.push_back(std::move(e));
    }
    auto examenDe = [&](const std::optional<std::int64_t>& id) -> ExamenRegistrado* {
        if (!id) {
            return nullptr;
        }
        const auto it = porId.find(*id);
        return it == porId.end() ? nullptr : &examenes[it->second];
    };

    Sentencia activos = db_->Preparar(kLeerActivos);
    while (activos.Paso()) {
        ExamenRegistrado* examen = examenDe(activos.EnteroSi(0));
        const std::optional<std::int32_t> intervalo = activos.Entero32Si(1);
        if (examen == nullptr || !intervalo) {
            ++lectura.omitidas;
            continue;
        }
        examen->intervalosActivos.push_back({*intervalo, activos.Texto(2)});
    }
    Sentencia preguntas = db_->Preparar(kLeerPreguntas);
    while (preguntas.Paso()) {
        ExamenRegistrado* examen = examenDe(preguntas.EnteroSi(0));
        const std::optional<std::int32_t> preguntado = preguntas.Entero32Si(1);
        const std::optional<std::int32_t> midi = preguntas.Entero32Si(3);
        const std::optional<std::int32_t> respondido = preguntas.Entero32Si(4);
        if (examen == nullptr || !preguntado || !midi || !respondido) {
            ++lectura.omitidas;
            continue;
        }
        PreguntaRegistrada p;
        p.preguntado = {*preguntado, preguntas.Texto(2)};
        p.midiPrimerNota = *midi;
        p.respondido = {*respondido, preguntas.Texto(5)};
        examen->preguntas.push_back(std::move(p));
    }
    return lectura;
}

}  // namespace historial
