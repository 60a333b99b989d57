#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "history/ExamenRegistrado.h"

// What the history says about the user: sums over its questions, no screens.
namespace historial {

// Questions on one interval and how many were right.
struct Acierto {
    std::int32_t intervalo = -1;
    std::string id;
    int bien = 0;
    int total = 0;

    [[nodiscard]] double Proporcion() const { return total == 0 ? 0.0 : static_cast<double>(bien) / total; }
};

// An interval asked and another one answered instead, and how often.
struct Confusion {
    IntervaloRegistrado preguntado;
    IntervaloRegistrado respondido;
    int veces = 0;
};

// Exams checked on one day and the time spent on them.
struct ActividadDia {
    std::int64_t dia = 0;  // FechaLocal::Dia
    int examenes = 0;
    std::int64_t duracion = 0;  // ticks

    [[nodiscard]] int Minutos() const;
};

// Per interval ever asked, in catalogue order.
std::vector<Acierto> AciertosPorIntervalo(const std::vector<ExamenRegistrado>& examenes);

// The pairs (asked, answered) most often mixed up, most frequent first (ties in
// catalogue order), at most `maximo`. Unanswered questions are no confusion.
std::vector<Confusion> Confusiones(const std::vector<ExamenRegistrado>& examenes, std::size_t maximo);

// The intervals to practise: the lowest share right first (more questions first
// among equals, then catalogue order), those not always right, at most `maximo`
// and, when the history has that many intervals, at least `minimo`. Empty when
// the history holds fewer than `minimo` intervals.
std::vector<std::int32_t> IntervalosDebiles(const std::vector<ExamenRegistrado>& examenes, std::size_t minimo,
                                            std::size_t maximo);
// The same from the sums per interval (AciertosPorIntervalo, or the history's own).
std::vector<std::int32_t> IntervalosDebiles(std::vector<Acierto> aciertos, std::size_t minimo, std::size_t maximo);

// The intervals to practise side by side: the weakest (those not always right,
// the lowest share first), each followed by the interval it is most often taken
// for, at most `maximo`; filled up to `minimo` with the next lowest shares. Empty
// when even that gives fewer than `minimo`.
std::vector<std::int32_t> IntervalosAPracticar(std::vector<Acierto> aciertos, const std::vector<Confusion>& confusiones,
                                               std::size_t minimo, std::size_t maximo);

// Per interval, its last `ultimas` questions and how many of them were right.
std::map<std::int32_t, Acierto> AciertosRecientes(const std::vector<ExamenRegistrado>& examenes, int ultimas);

// The catalogue in the order a beginner learns it: M2, P5, P8, m3, M3, P4, m2, M6,
// m6, m7, M7, A4 rising, then the same falling, then together, then the compound
// intervals in catalogue order. `ids` are the catalogue's labels by index.
std::vector<std::int32_t> OrdenEnsenanza(const std::vector<std::string>& ids);

// What the progress page suggests next.
struct Sugerencia {
    enum class Tipo { Seguir, Practicar, Anadir };
    Tipo tipo = Tipo::Seguir;
    // Practicar: the intervals to drill; Anadir: the one to add.
    std::vector<std::int32_t> intervalos;
};
// Add an interval when every switched-on one has at least 90 % right over its last
// `kRecientes` questions (and that many were asked); else practise the weak
// intervals with their confusions; else keep going.
constexpr int kRecientes = 20;
Sugerencia Sugerir(const std::vector<Acierto>& porIntervalo, const std::vector<Confusion>& confusiones,
                   const std::map<std::int32_t, Acierto>& recientes, const std::vector<std::int32_t>& activos,
                   const std::vector<std::string>& ids);

// Right answers on one interval per week, for the `semanas` weeks that end on
// the day of `hoy`, oldest first; a week is seven days counted back from today.
std::vector<Acierto> AciertoPorSemana(const std::vector<ExamenRegistrado>& examenes, std::int32_t intervalo,
                                      std::int64_t hoy, int semanas);

// The last `dias` days up to the day of `hoy`, oldest first.
std::vector<ActividadDia> ActividadPorDia(const std::vector<ExamenRegistrado>& examenes, std::int64_t hoy, int dias);

}  // namespace historial
