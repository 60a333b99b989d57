#pragma once

#include <cstddef>
#include <cstdint>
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

// Right answers on one interval per week, for the `semanas` weeks that end on
// the day of `hoy`, oldest first; a week is seven days counted back from today.
std::vector<Acierto> AciertoPorSemana(const std::vector<ExamenRegistrado>& examenes, std::int32_t intervalo,
                                      std::int64_t hoy, int semanas);

// The last `dias` days up to the day of `hoy`, oldest first.
std::vector<ActividadDia> ActividadPorDia(const std::vector<ExamenRegistrado>& examenes, std::int64_t hoy, int dias);

}  // namespace historial
