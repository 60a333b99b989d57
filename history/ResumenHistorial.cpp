#include "history/ResumenHistorial.h"

#include <algorithm>
#include <string>

#include "history/BaseDatos.h"
#include "history/FechaLocal.h"

namespace historial {
namespace {

// An exam of ours: every value an integer of its range, its date in years 1-9999
// (?9 is the last tick of 9999). Text and NULL fail BETWEEN on integers.
std::string ExamenValido(const std::string& e) {
    std::string sql = e + ".fecha BETWEEN 0 AND ?9 AND typeof(" + e + ".fecha) = 'integer' AND typeof(" + e +
                      ".duracion) = 'integer'";
    for (const char* columna : {".nivel", ".tiempo", ".veces_repetir"}) {
        sql += " AND " + e + columna + " BETWEEN -2147483648 AND 2147483647";
    }
    return sql;
}

// A question's values within range; the all-time sums go through the index on
// (intervalo, respuesta) alone, so nothing else is looked at there.
std::string PreguntaValida(const std::string& p) {
    return p + ".intervalo BETWEEN -2147483648 AND 2147483647 AND " + p +
           ".respuesta BETWEEN -2147483648 AND 2147483647";
}

const std::string& HayExamen() {
    static const std::string sql = "SELECT EXISTS (SELECT 1 FROM examen e WHERE " + ExamenValido("e") + ")";
    return sql;
}

// One row per (asked, answered) over all time, through the index on those two
// columns alone; the labels of each pair come from one of its rows after.
const std::string& ParesSql() {
    static const std::string sql = "SELECT p.intervalo, p.respuesta, count(*) FROM pregunta p WHERE " +
                                   PreguntaValida("p") + " GROUP BY p.intervalo, p.respuesta";
    return sql;
}
constexpr const char* kEtiquetasPar =
    "SELECT id_intervalo, id_respuesta FROM pregunta WHERE intervalo = ?1 AND respuesta = ?2 LIMIT 1";

// Questions of the weeks shown, by interval and whole weeks back from today; the
// label of the interval's latest question (max(e.fecha) picks its row).
const std::string& Semanas() {
    static const std::string sql =
        "SELECT p.intervalo, (?1 - e.fecha / ?2) / 7 AS atras, count(*), sum(p.respuesta = p.intervalo), "
        "max(e.fecha), p.id_intervalo FROM examen e CROSS JOIN pregunta p ON p.examen = e.id "
        "WHERE e.fecha >= ?3 AND e.fecha < ?4 AND " +
        ExamenValido("e") + " AND " + PreguntaValida("p") +
        " AND p.midi_primera BETWEEN -2147483648 AND 2147483647 GROUP BY p.intervalo, atras";
    return sql;
}

// The last ?1 questions of each interval, newest first by the exam's date, then
// its order of asking: numbered in SQL, so only the counts come back.
const std::string& Recientes() {
    static const std::string sql =
        "SELECT intervalo, count(*), sum(respuesta = intervalo) FROM (SELECT p.intervalo, p.respuesta, "
        "row_number() OVER (PARTITION BY p.intervalo ORDER BY e.fecha DESC, e.id DESC, p.posicion DESC) AS n "
        "FROM examen e CROSS JOIN pregunta p ON p.examen = e.id WHERE " +
        ExamenValido("e") + " AND " + PreguntaValida("p") +
        " AND p.midi_primera BETWEEN -2147483648 AND 2147483647) WHERE n <= ?1 GROUP BY intervalo";
    return sql;
}

// Exams and time per day of the days shown, each exam's time clamped to ?5.
const std::string& Dias() {
    static const std::string sql =
        "SELECT e.fecha / ?2 AS dia, count(*), sum(min(max(e.duracion, 0), ?5)) FROM examen e "
        "WHERE e.fecha >= ?3 AND e.fecha < ?4 AND " +
        ExamenValido("e") + " GROUP BY dia";
    return sql;
}

// An exam left open for hours is not hours of training (as ActividadPorDia counts it).
constexpr std::int64_t kDuracionMaxima = std::int64_t{30} * 60 * FechaLocal::kTicksPorSegundo;
constexpr std::int64_t kUltimoTick = FechaLocal::kTicksHasta10000 - 1;

}  // namespace

ResumenHistorial::Pares ResumenHistorial::Pares::Contar(const BaseDatos& db) {
    Pares pares;
    {
        Sentencia s = db.Preparar(ParesSql().c_str());
        while (s.Paso()) {
            pares.cuenta[{static_cast<std::int32_t>(s.Entero(0)), static_cast<std::int32_t>(s.Entero(1))}].veces =
                static_cast<int>(s.Entero(2));
        }
    }
    Sentencia etiquetas = db.Preparar(kEtiquetasPar);
    for (auto& [par, cuenta] : pares.cuenta) {
        etiquetas.Enlazar(1, std::int64_t{par.first}).Enlazar(2, std::int64_t{par.second});
        if (etiquetas.Paso()) {
            cuenta.preguntado = etiquetas.Texto(0);
            cuenta.respondido = etiquetas.Texto(1);
        }
        etiquetas.Reiniciar();
    }
    return pares;
}

void ResumenHistorial::Pares::Sumar(const ExamenRegistrado& examen) {
    for (const PreguntaRegistrada& p : examen.preguntas) {
        Par& par = cuenta[{p.preguntado.indice, p.respondido.indice}];
        ++par.veces;
        par.preguntado = p.preguntado.id;
        par.respondido = p.respondido.id;
    }
}

ResumenHistorial ResumenHistorial::Calcular(const BaseDatos& db, std::int64_t hoy, int semanas, int dias) {
    return Calcular(db, hoy, semanas, dias, Pares::Contar(db));
}

ResumenHistorial ResumenHistorial::Calcular(const BaseDatos& db, std::int64_t hoy, int semanas, int dias,
                                            const Pares& pares) {
    ResumenHistorial r;
    {
        Sentencia s = db.Preparar(HayExamen().c_str());
        s.Enlazar(9, kUltimoTick);
        r.vacio = !s.Paso() || s.Entero(0) == 0;
    }
    if (r.vacio) {
        return r;
    }
    // The map is in catalogue order: stable sorting keeps it among equal counts.
    std::map<std::int32_t, Acierto> porIntervalo;
    for (const auto& [par, cuenta] : pares.cuenta) {
        const auto [preguntado, respondido] = par;
        Acierto& a = porIntervalo[preguntado];
        a.intervalo = preguntado;
        a.id = cuenta.preguntado;
        a.total += cuenta.veces;
        if (preguntado == respondido) {
            a.bien += cuenta.veces;
        } else if (respondido >= 0) {
            r.confusiones.push_back({{preguntado, cuenta.preguntado}, {respondido, cuenta.respondido}, cuenta.veces});
        }
    }
    for (auto& [indice, a] : porIntervalo) {
        r.porIntervalo.push_back(std::move(a));
    }
    std::stable_sort(r.confusiones.begin(), r.confusiones.end(),
                     [](const Confusion& a, const Confusion& b) { return a.veces > b.veces; });

    const std::int64_t diaHoy = FechaLocal::Dia(hoy);
    const std::int64_t hasta = (diaHoy + 1) * FechaLocal::kTicksPorDia;
    if (semanas > 0) {
        const std::int64_t desde =
            std::max<std::int64_t>(0, (diaHoy + 1 - std::int64_t{semanas} * 7)) * FechaLocal::kTicksPorDia;
        Sentencia s = db.Preparar(Semanas().c_str());
        s.Enlazar(1, diaHoy).Enlazar(2, FechaLocal::kTicksPorDia).Enlazar(3, desde).Enlazar(4, hasta);
        s.Enlazar(9, kUltimoTick);
        std::map<std::int32_t, std::int64_t> ultimaFecha;
        while (s.Paso()) {
            const auto intervalo = static_cast<std::int32_t>(s.Entero(0));
            const std::int64_t atras = s.Entero(1);
            if (atras < 0 || atras >= semanas) {
                continue;
            }
            Serie& datos = r.series[intervalo];
            std::vector<Acierto>& serie = datos.semanas;
            if (serie.empty()) {
                serie.resize(static_cast<std::size_t>(semanas));
                for (Acierto& a : serie) {
                    a.intervalo = intervalo;
                }
            }
            Acierto& a = serie[serie.size() - 1 - static_cast<std::size_t>(atras)];
            a.total = static_cast<int>(s.Entero(2));
            a.bien = static_cast<int>(s.Entero(3));
            a.id = s.Texto(5);
            const auto [ultima, nueva] = ultimaFecha.try_emplace(intervalo, s.Entero(4));
            if (nueva || s.Entero(4) >= ultima->second) {
                ultima->second = s.Entero(4);
                datos.id = a.id;
            }
        }
    }
    if (semanas > 0) {
        Sentencia s = db.Preparar(Recientes().c_str());
        s.Enlazar(1, std::int64_t{kRecientes}).Enlazar(9, kUltimoTick);
        while (s.Paso()) {
            const auto intervalo = static_cast<std::int32_t>(s.Entero(0));
            Acierto& a = r.recientes[intervalo];
            a.intervalo = intervalo;
            a.total = static_cast<int>(s.Entero(1));
            a.bien = static_cast<int>(s.Entero(2));
        }
    }
    if (dias > 0) {
        r.dias.resize(static_cast<std::size_t>(dias));
        for (std::size_t i = 0; i < r.dias.size(); ++i) {
            r.dias[i].dia = diaHoy - static_cast<std::int64_t>(r.dias.size() - 1 - i);
        }
        const std::int64_t desde = std::max<std::int64_t>(0, diaHoy + 1 - dias) * FechaLocal::kTicksPorDia;
        Sentencia s = db.Preparar(Dias().c_str());
        s.Enlazar(2, FechaLocal::kTicksPorDia).Enlazar(3, desde).Enlazar(4, hasta).Enlazar(5, kDuracionMaxima);
        s.Enlazar(9, kUltimoTick);
        while (s.Paso()) {
            const std::int64_t atras = diaHoy - s.Entero(0);
            if (atras < 0 || atras >= dias) {
                continue;
            }
            ActividadDia& d = r.dias[r.dias.size() - 1 - static_cast<std::size_t>(atras)];
            d.examenes = static_cast<int>(s.Entero(1));
            d.duracion = s.Entero(2);
        }
    }
    return r;
}

}  // namespace historial
