/*
 * Stores sung questions as rows of one SQLite table and gives them back either row by row or
 * summed per signed semitone count. Writing creates the table on demand inside the same
 * transaction as the rows, so both readers first ask whether it exists and return an empty result
 * if not. The reader checks each row in C++ while the sums apply matching tests in SQL, so a
 * change to one set of tests must be made in the other too.
 */
#include "history/HistorialCanto.h"

#include <optional>

#include "history/BaseDatos.h"
#include "history/ErrorHistorial.h"
#include "history/FechaLocal.h"
#include "history/Sentencia.h"
#include "history/Transaccion.h"

namespace historial {
namespace {

// Runs on every write, hence IF NOT EXISTS on both statements. SQLite does not enforce the
// declared column types, so text can still sit in an INTEGER column; the reads therefore test
// types themselves.
constexpr const char* kTabla = R"sql(
CREATE TABLE IF NOT EXISTS canto (
  id INTEGER PRIMARY KEY,
  fecha INTEGER NOT NULL,
  intervalo INTEGER NOT NULL,
  id_intervalo TEXT NOT NULL,
  semitonos INTEGER NOT NULL,
  midi_primera INTEGER NOT NULL,
  cents_primera INTEGER NOT NULL,
  cents_segunda INTEGER NOT NULL,
  desvio INTEGER NOT NULL,
  tolerancia INTEGER NOT NULL,
  bien INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS canto_semitonos ON canto (semitonos);
)sql";

constexpr const char* kHayTabla = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'canto'";

constexpr const char* kInsertar =
    "INSERT INTO canto (fecha, intervalo, id_intervalo, semitonos, midi_primera, cents_primera, cents_segunda, "
    "desvio, tolerancia, bien) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";

// The id, assigned by SQLite on insert, settles the order of rows with the same fecha.
constexpr const char* kLeer =
    "SELECT fecha, intervalo, id_intervalo, semitonos, midi_primera, cents_primera, cents_segunda, desvio, "
    "tolerancia, bien FROM canto ORDER BY fecha, id";

// The rows a read keeps, the same tests in SQL: whole numbers in range, an
// interval of 1 to 19 semitones either way, a judgement of 0 or 1, a date in
// years 1-9999.
#define CANTRELO_ENTERO(c) "(typeof(" c ") = 'integer' AND " c " BETWEEN -2147483648 AND 2147483647)"
// Since bien is 0 or 1 here, its sum counts the right answers. The sort key semitonos < 0 is 0 for
// rising and 1 for falling, so 3, 4, -3 come out in that order. min() settles on one label when a
// group holds several.
constexpr const char* kSumar =
    "SELECT semitonos, count(*), sum(bien), sum(desvio), min(id_intervalo) FROM canto "
    "WHERE typeof(fecha) = 'integer' AND fecha BETWEEN 0 AND ?1"
    " AND " CANTRELO_ENTERO("intervalo") " AND " CANTRELO_ENTERO("midi_primera")
    " AND " CANTRELO_ENTERO("cents_primera") " AND " CANTRELO_ENTERO("cents_segunda")
    " AND " CANTRELO_ENTERO("desvio") " AND " CANTRELO_ENTERO("tolerancia")
    " AND typeof(semitonos) = 'integer' AND abs(semitonos) BETWEEN 1 AND 19"
    " AND typeof(bien) = 'integer' AND bien IN (0, 1)"
    " GROUP BY semitonos ORDER BY semitonos < 0, abs(semitonos)";
#undef CANTRELO_ENTERO

// The sign is only the direction: -4 has size 4 and passes, while 0 and 20 are refused.
bool Valido(const CantoRegistrado& c) {
    const std::int32_t tamano = c.semitonos < 0 ? -c.semitonos : c.semitonos;
    return FechaLocal::Valida(c.fecha) && tamano >= 1 && tamano <= 19;
}

}  // namespace

bool HistorialCanto::HayTabla(const BaseDatos& db) {
    return db.Consultar(kHayTabla) > 0;
}

void HistorialCanto::Anadir(const BaseDatos& db, const std::vector<CantoRegistrado>& cantos) {
    // Comes before the read-only test, so an empty batch does not throw even on a history that
    // cannot be written.
    if (cantos.empty()) {
        return;
    }
    if (db.SoloLectura()) {
        throw ErrorHistorial("the history is open for reading only", ErrorHistorial::kSoloLectura);
    }
    Transaccion t(db);
    // Must precede Preparar: an INSERT cannot be prepared against a table that does not exist.
    db.Ejecutar(kTabla);
    Sentencia insertar = db.Preparar(kInsertar);
    for (const CantoRegistrado& c : cantos) {
        insertar.Enlazar(1, c.fecha)
            .Enlazar(2, std::int64_t{c.intervalo.indice})
            .Enlazar(3, c.intervalo.id)
            .Enlazar(4, std::int64_t{c.semitonos})
            .Enlazar(5, std::int64_t{c.midiPrimera})
            .Enlazar(6, std::int64_t{c.centsPrimera})
            .Enlazar(7, std::int64_t{c.centsSegunda})
            .Enlazar(8, std::int64_t{c.desvio})
            .Enlazar(9, std::int64_t{c.tolerancia})
            .Enlazar(10, std::int64_t{c.bien ? 1 : 0})
            .Ejecutar();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        insertar.Reiniciar();
    }
    t.Confirmar();
}

HistorialCanto::Lectura HistorialCanto::Leer(const BaseDatos& db) {
    Lectura lectura;
    if (!HayTabla(db)) {
        return lectura;
    }
    Sentencia leer = db.Preparar(kLeer);
    while (leer.Paso()) {
        const std::optional<std::int64_t> fecha = leer.EnteroSi(0);
        const std::optional<std::int32_t> intervalo = leer.Entero32Si(1);
        const std::optional<std::int32_t> semitonos = leer.Entero32Si(3);
        const std::optional<std::int32_t> midi = leer.Entero32Si(4);
        const std::optional<std::int32_t> primera = leer.Entero32Si(5);
        const std::optional<std::int32_t> segunda = leer.Entero32Si(6);
        const std::optional<std::int32_t> desvio = leer.Entero32Si(7);
        const std::optional<std::int32_t> tolerancia = leer.Entero32Si(8);
        const std::optional<std::int32_t> bien = leer.Entero32Si(9);
        // The missing-value tests come first, so bien is dereferenced only when it holds a value.
        if (!fecha || !intervalo || !semitonos || !midi || !primera || !segunda || !desvio || !tolerancia || !bien ||
            (*bien != 0 && *bien != 1)) {
            ++lectura.omitidas;
            continue;
        }
        CantoRegistrado c{
            *fecha,    {*intervalo, leer.Texto(2)}, *semitonos, *midi, *primera, *segunda, *desvio, *tolerancia,
            *bien == 1};
        if (!Valido(c)) {
            ++lectura.omitidas;
            continue;
        }
        lectura.cantos.push_back(std::move(c));
    }
    return lectura;
}

std::vector<HistorialCanto::Suma> HistorialCanto::Sumar(const BaseDatos& db) {
    std::vector<Suma> sumas;
    if (!HayTabla(db)) {
        return sumas;
    }
    Sentencia sumar = db.Preparar(kSumar);
    // BETWEEN includes its upper end, so the last valid tick is bound, matching the strict < in
    // FechaLocal::Valida.
    sumar.Enlazar(1, FechaLocal::kTicksHasta10000 - 1);
    while (sumar.Paso()) {
        Suma s;
        s.semitonos = sumar.Entero32(0);
        s.veces = sumar.Entero(1);
        s.bien = sumar.Entero(2);
        // A group has at least one row, so veces is never zero. Wrong answers count too:
        // deviations 10, -4 and 3 give 9 / 3 = 3.0.
        s.desvioMedio = static_cast<double>(sumar.Entero(3)) / static_cast<double>(s.veces);
        s.id = sumar.Texto(4);
        sumas.push_back(std::move(s));
    }
    return sumas;
}

}  // namespace historial
