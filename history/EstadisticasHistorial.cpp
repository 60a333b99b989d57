/*
 * Computes the progress figures and the next suggestion from recorded exams, keeping no state
 * between calls. One pass over the questions gives totals per interval, another the mixed-up
 * pairs, and a third, from the newest back, the recent results. Sugerir combines those three with
 * the switched-on intervals to choose between adding, practising and carrying on. The sums are
 * gathered in maps ordered by catalogue index and ranked with stable sorts, which is what keeps
 * ties in catalogue order. The weekly and daily series count back from a given day instead.
 */
#include "history/EstadisticasHistorial.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "history/FechaLocal.h"

namespace historial {
namespace {
// An exam left open for hours is not hours of training.
constexpr std::int64_t kDuracionMaxima = std::int64_t{30} * 60 * FechaLocal::kTicksPorSegundo;
constexpr std::int64_t kTicksPorMinuto = 60 * FechaLocal::kTicksPorSegundo;
}  // namespace

int ActividadDia::Minutos() const {
    // Adding half a minute before the division rounds to the nearest: 89 seconds give 1, 90 give
    // 2.
    return static_cast<int>((duracion + kTicksPorMinuto / 2) / kTicksPorMinuto);
}

std::vector<Acierto> AciertosPorIntervalo(const std::vector<ExamenRegistrado>& examenes) {
    std::map<std::int32_t, Acierto> porIntervalo;
    for (const ExamenRegistrado& examen : examenes) {
        for (const PreguntaRegistrada& p : examen.preguntas) {
            // The first question on an interval creates its entry with zero counts. The label is
            // overwritten each time, so the last exam's wording stays.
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
            // A negative answer index is a question left unanswered: not right, but no pair to
            // count either.
            if (p.Bien() || p.respondido.indice < 0) {
                continue;
            }
            // The key is ordered, so A taken for B and B taken for A are counted apart.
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
    // Cut only after sorting, so the rarest pairs are the ones dropped.
    if (confusiones.size() > maximo) {
        confusiones.resize(maximo);
    }
    return confusiones;
}

std::vector<std::int32_t> IntervalosDebiles(const std::vector<ExamenRegistrado>& examenes, std::size_t minimo,
                                            std::size_t maximo) {
    return IntervalosDebiles(AciertosPorIntervalo(examenes), minimo, maximo);
}

namespace {
// The lowest share right first, more questions first among equals, then catalogue
// order. Compared as bien/total against each other without rounding: b1*t2 < b2*t1.
void OrdenarPorAcierto(std::vector<Acierto>& aciertos) {
    std::stable_sort(aciertos.begin(), aciertos.end(), [](const Acierto& a, const Acierto& b) {
        // For 3 of 4 against 5 of 7, 3*7 = 21 and 5*4 = 20, so 5 of 7 is the lower share and goes
        // first. 2 of 4 and 1 of 2 both give 4, and then the one with more questions leads. The
        // wide type keeps the products from overflowing.
        const long long izquierda = static_cast<long long>(a.bien) * b.total;
        const long long derecha = static_cast<long long>(b.bien) * a.total;
        if (izquierda != derecha) {
            return izquierda < derecha;
        }
        return a.total > b.total;
    });
}

bool Contiene(const std::vector<std::int32_t>& lista, std::int32_t i) {
    return std::find(lista.begin(), lista.end(), i) != lista.end();
}

// "m3 ↑" -> "m3" and "↑".
std::pair<std::string, std::string> Partes(const std::string& id) {
    const std::size_t espacio = id.find(' ');
    if (espacio == std::string::npos) {
        return {id, ""};
    }
    return {id.substr(0, espacio), id.substr(espacio + 1)};
}
}  // namespace

std::vector<std::int32_t> IntervalosAPracticar(std::vector<Acierto> aciertos, const std::vector<Confusion>& confusiones,
                                               std::size_t minimo, std::size_t maximo) {
    OrdenarPorAcierto(aciertos);
    std::vector<std::int32_t> elegidos;
    // The one way into the list: it refuses negative indexes, repeats and anything past the
    // maximum, so the loops below need not check for an interval already added as another's
    // partner.
    auto anadir = [&](std::int32_t i) {
        if (i >= 0 && elegidos.size() < maximo && !Contiene(elegidos, i)) {
            elegidos.push_back(i);
        }
    };
    // With a at 1 of 4, mostly taken for b, and c at 2 of 4 without a confusion, the list becomes
    // a, b, c. Under a maximum of 1 the partner is left out.
    for (const Acierto& a : aciertos) {
        if (a.bien >= a.total || elegidos.size() >= maximo) {
            continue;
        }
        anadir(a.intervalo);
        // The confusions come most frequent first: the first one of this interval is
        // what it is most often taken for.
        const auto pareja = std::find_if(confusiones.begin(), confusiones.end(), [&a](const Confusion& c) {
            return c.preguntado.indice == a.intervalo && c.respondido.indice >= 0 && c.respondido.indice != a.intervalo;
        });
        if (pareja != confusiones.end()) {
            anadir(pareja->respondido.indice);
        }
    }
    // Runs over the same sorted list again; what is already chosen is skipped, so in practice this
    // adds intervals that were always right until the minimum is met.
    for (const Acierto& a : aciertos) {
        if (elegidos.size() >= minimo) {
            break;
        }
        anadir(a.intervalo);
    }
    // A side-by-side drill below the minimum is no use to the caller, so a partial list is given
    // up whole.
    if (elegidos.size() < minimo) {
        return {};
    }
    return elegidos;
}

std::map<std::int32_t, Acierto> AciertosRecientes(const std::vector<ExamenRegistrado>& examenes, int ultimas) {
    std::map<std::int32_t, Acierto> recientes;
    // Newest first: the exams come oldest first, their questions in the order asked.
    for (auto e = examenes.rbegin(); e != examenes.rend(); ++e) {
        for (auto p = e->preguntas.rbegin(); p != e->preguntas.rend(); ++p) {
            Acierto& a = recientes[p->preguntado.indice];
            // Going backwards, the first questions met are the newest; once an interval has its
            // quota the older ones are passed over, while other intervals go on filling.
            if (a.total >= ultimas) {
                continue;
            }
            a.intervalo = p->preguntado.indice;
            a.id = p->preguntado.id;
            ++a.total;
            if (p->Bien()) {
                ++a.bien;
            }
        }
    }
    return recientes;
}

std::vector<std::int32_t> OrdenEnsenanza(const std::vector<std::string>& ids) {
    static const std::vector<std::string> kSimples = {"M2", "P5", "P8", "m3", "M3", "P4",
                                                      "m2", "M6", "m6", "m7", "M7", "A4"};
    static const std::vector<std::string> kSentidos = {"\u2191", "\u2193", "\u2261"};
    // The direction weighs more than the interval: "M3 ↓" has direction 1 and place 4, so 1*12 + 4
    // = 16, after all twelve rising ones. A label outside the tables gets 36 plus its index, which
    // puts it behind every known one and keeps catalogue order among them.
    const auto rango = [](const std::string& id, std::size_t indice) -> std::size_t {
        const auto [nombre, sentido] = Partes(id);
        const auto simple = std::find(kSimples.begin(), kSimples.end(), nombre);
        const auto forma = std::find(kSentidos.begin(), kSentidos.end(), sentido);
        if (simple == kSimples.end() || forma == kSentidos.end()) {
            return kSimples.size() * kSentidos.size() + indice;  // compound, or unknown: last
        }
        return static_cast<std::size_t>(forma - kSentidos.begin()) * kSimples.size() +
               static_cast<std::size_t>(simple - kSimples.begin());
    };
    std::vector<std::int32_t> orden(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        orden[i] = static_cast<std::int32_t>(i);
    }
    std::stable_sort(orden.begin(), orden.end(), [&](std::int32_t a, std::int32_t b) {
        return rango(ids[static_cast<std::size_t>(a)], static_cast<std::size_t>(a)) <
               rango(ids[static_cast<std::size_t>(b)], static_cast<std::size_t>(b));
    });
    return orden;
}

Sugerencia Sugerir(const std::vector<Acierto>& porIntervalo, const std::vector<Confusion>& confusiones,
                   const std::map<std::int32_t, Acierto>& recientes, const std::vector<std::int32_t>& activos,
                   const std::vector<std::string>& ids) {
    // The empty check matters because all_of is true for an empty list. An interval missing from
    // the recent sums, or with fewer than kRecientes questions, blocks the step, so those sums
    // must be gathered with at least that limit. In whole numbers, 18 of 20 passes (180 >= 180)
    // and 17 does not (170).
    const bool dominados = !activos.empty() && std::all_of(activos.begin(), activos.end(), [&](std::int32_t i) {
        const auto it = recientes.find(i);
        return it != recientes.end() && it->second.total >= kRecientes && it->second.bien * 10 >= it->second.total * 9;
    });
    if (dominados) {
        for (const std::int32_t i : OrdenEnsenanza(ids)) {
            if (!Contiene(activos, i)) {
                return {Sugerencia::Tipo::Anadir, {i}};
            }
        }
        // Everything in the catalogue is already on, so there is nothing to add: the default,
        // Seguir, with an empty list.
        return {};
    }
    std::vector<std::int32_t> practicar = IntervalosAPracticar(porIntervalo, confusiones, 2, 6);
    // Needed besides the list itself, which can be filled up with intervals that were never
    // missed; without a single miss there is nothing to practise.
    const bool fallados =
        std::any_of(porIntervalo.begin(), porIntervalo.end(), [](const Acierto& a) { return a.bien < a.total; });
    if (!practicar.empty() && fallados) {
        return {Sugerencia::Tipo::Practicar, std::move(practicar)};
    }
    return {};
}

std::vector<std::int32_t> IntervalosDebiles(std::vector<Acierto> aciertos, std::size_t minimo, std::size_t maximo) {
    if (aciertos.size() < minimo) {
        return {};
    }
    OrdenarPorAcierto(aciertos);
    std::vector<std::int32_t> debiles;
    for (const Acierto& a : aciertos) {
        const bool fallado = a.bien < a.total;
        // The list is sorted by share, so after the first interval without a miss no missed one
        // follows. Such intervals are taken only up to the minimum, and the maximum ends the loop
        // in any case.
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
        // Future days must be ruled out by sign, since -1 / 7 is 0 and would land in the current
        // week. With no weeks asked for, every exam stops here and the empty vector is never
        // indexed.
        if (atras < 0 || atras / 7 >= semanas) {
            continue;
        }
        // Today is in the last slot: with 4 weeks, an exam 10 days back has 10 / 7 = 1 and goes to
        // slot 4 - 1 - 1 = 2.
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
        // Every day gets its date up front, so days without exams still appear, with zeros. For 7
        // days, slot 0 is six days ago and slot 6 is today.
        porDia[i].dia = diaHoy - static_cast<std::int64_t>(porDia.size() - 1 - i);
    }
    for (const ExamenRegistrado& examen : examenes) {
        const std::int64_t atras = diaHoy - FechaLocal::Dia(examen.fecha);
        if (atras < 0 || atras >= dias) {
            continue;
        }
        ActividadDia& d = porDia[porDia.size() - 1 - static_cast<std::size_t>(atras)];
        ++d.examenes;
        // A negative duration counts as zero and a long one as thirty minutes; the exam itself is
        // counted either way.
        d.duracion += std::clamp<std::int64_t>(examen.duracion, 0, kDuracionMaxima);
    }
    return porDia;
}

}  // namespace historial
