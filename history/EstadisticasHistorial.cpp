#include "history/EstadisticasHistorial.h"

#include <algorithm>
#include <map>
#include <utility>

#include "history/FechaLocal.h"

namespace historial {
namespace {
// An exam left open for hours is not hours of training.
constexpr std::int64_t kDuracionMaxima = std::int64_t{30} * 60 * FechaLocal::kTicksPorSegundo;
constexpr std::int64_t kTicksPorMinuto = 60 * FechaLocal::kTicksPorSegundo;
}  // namespace

int ActividadDia::Minutos() const {
    return static_cast<int>((duracion + kTicksPorMinuto / 2) / kTicksPorMinuto);
}

std::vector<Acierto> AciertosPorIntervalo(const std::vector<ExamenRegistrado>& examenes) {
    std::map<std::int32_t, Acierto> porIntervalo;
    for (const ExamenRegistrado& examen : examenes) {
        for (const PreguntaRegistrada& p : examen.preguntas) {
            Acierto& a = porIntervalo[p.preguntado.indice];
            a.intervalo = p.preguntado.indice;
            a.id = p.preguntado.id;
            ++a.total;
            if (p.Bien()) {
                ++a.bien;
            }
        }
    }
    std::vector<Acierto> aciertos;
    aciertos.reserve(porIntervalo.size());
    for (auto& [indice, a] : porIntervalo) {
        aciertos.push_back(std::move(a));
    }
    return aciertos;
}

std::vector<Confusion> Confusiones(const std::vector<ExamenRegistrado>& examenes, std::size_t maximo) {
    std::map<std::pair<std::int32_t, std::int32_t>, Confusion> porPar;
    for (const ExamenRegistrado& examen : examenes) {
        for (const PreguntaRegistrada& p : examen.preguntas) {
            if (p.Bien() || p.respondido.indice < 0) {
                continue;
            }
            Confusion& c = porPar[{p.preguntado.indice, p.respondido.indice}];
            c.preguntado = p.preguntado;
            c.respondido = p.respondido;
            ++c.veces;
        }
    }
    std::vector<Confusion> confusiones;
    confusiones.reserve(porPar.size());
    for (auto& [par, c] : porPar) {
        confusiones.push_back(std::move(c));
    }
    // Stable on the map's catalogue order, so equal counts keep it.
    std::stable_sort(confusiones.begin(), confusiones.end(),
                     [](const Confusion& a, const Confusion& b) { return a.veces > b.veces; });
    if (confusiones.size() > maximo) {
        confusiones.resize(maximo);
    }
    return confusiones;
}

std::vector<std::int32_t> IntervalosDebiles(const std::vector<ExamenRegistrado>& examenes, std::size_t minimo,
                                            std::size_t maximo) {
    return IntervalosDebiles(AciertosPorIntervalo(examenes), minimo, maximo);
}

std::vector<std::int32_t> IntervalosDebiles(std::vector<Acierto> aciertos, std::size_t minimo, std::size_t maximo) {
    if (aciertos.size() < minimo) {
        return {};
    }
    // Compared as bien/total against each other without rounding: b1*t2 < b2*t1.
    std::stable_sort(aciertos.begin(), aciertos.end(), [](const Acierto& a, const Acierto& b) {
        const long long izquierda = static_cast<long long>(a.bien) * b.total;
        const long long derecha = static_cast<long long>(b.bien) * a.total;
        if (izquierda != derecha) {
            return izquierda < derecha;
        }
        return a.total > b.total;
    });
    std::vector<std::int32_t> debiles;
    for (const Acierto& a : aciertos) {
        const bool fallado = a.bien < a.total;
        if (debiles.size() >= maximo || (!fallado && debiles.size() >= minimo)) {
            break;
        }
        debiles.push_back(a.intervalo);
    }
    return debiles;
}

std::vector<Acierto> AciertoPorSemana(const std::vector<ExamenRegistrado>& examenes, std::int32_t intervalo,
                                      std::int64_t hoy, int semanas) {
    std::vector<Acierto> porSemana(static_cast<std::size_t>(std::max(semanas, 0)));
    for (Acierto& a : porSemana) {
        a.intervalo = intervalo;
    }
    const std::int64_t diaHoy = FechaLocal::Dia(hoy);
    for (const ExamenRegistrado& examen : examenes) {
        const std::int64_t atras = diaHoy - FechaLocal::Dia(examen.fecha);
        if (atras < 0 || atras / 7 >= semanas) {
            continue;
        }
        Acierto& a = porSemana[porSemana.size() - 1 - static_cast<std::size_t>(atras / 7)];
        for (const PreguntaRegistrada& p : examen.preguntas) {
            if (p.preguntado.indice != intervalo) {
                continue;
            }
            a.id = p.preguntado.id;
            ++a.total;
            if (p.Bien()) {
                ++a.bien;
            }
        }
    }
    return porSemana;
}

std::vector<ActividadDia> ActividadPorDia(const std::vector<ExamenRegistrado>& examenes, std::int64_t hoy, int dias) {
    std::vector<ActividadDia> porDia(static_cast<std::size_t>(std::max(dias, 0)));
    const std::int64_t diaHoy = FechaLocal::Dia(hoy);
    for (std::size_t i = 0; i < porDia.size(); ++i) {
        porDia[i].dia = diaHoy - static_cast<std::int64_t>(porDia.size() - 1 - i);
    }
    for (const ExamenRegistrado& examen : examenes) {
        const std::int64_t atras = diaHoy - FechaLocal::Dia(examen.fecha);
        if (atras < 0 || atras >= dias) {
            continue;
        }
        ActividadDia& d = porDia[porDia.size() - 1 - static_cast<std::size_t>(atras)];
        ++d.examenes;
        d.duracion += std::clamp<std::int64_t>(examen.duracion, 0, kDuracionMaxima);
    }
    return porDia;
}

}  // namespace historial
