#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "history/EstadisticasHistorial.h"

namespace historial {

class BaseDatos;

// What the progress page and the practise button need, summed by SQL on the
// history's thread: only the last weeks' exams and one count per pair of intervals
// are read, never every exam, so the time and memory stay small at any size.
struct ResumenHistorial {
    bool vacio = true;     // no exam that can be read
    bool ocupado = false;  // another program held the history: nothing summed, ask again later
    // All time, in catalogue order: questions per asked interval and how many right.
    std::vector<Acierto> porIntervalo;
    // All time, the pairs most often mixed up first (ties in catalogue order).
    std::vector<Confusion> confusiones;
    // Per interval asked in the weeks shown: the label of its latest question and the
    // right answers per week, oldest first.
    struct Serie {
        std::string id;
        std::vector<Acierto> semanas;
    };
    std::map<std::int32_t, Serie> series;
    // The days shown, oldest first.
    std::vector<ActividadDia> dias;
    // Per interval its last kRecientes questions (exams and drills) and how many
    // were right; summed only with the weeks (the progress page's suggestion).
    std::map<std::int32_t, Acierto> recientes;

    // Every question of all time as (asked, answered) -> how often, with the labels:
    // counted once a run in SQL, then kept up to date with each exam appended.
    struct Pares {
        struct Par {
            int veces = 0;
            std::string preguntado;
            std::string respondido;
        };
        std::map<std::pair<std::int32_t, std::int32_t>, Par> cuenta;

        static Pares Contar(const BaseDatos& db);
        void Sumar(const ExamenRegistrado& examen);
    };

    // Sums the history of db for the weeks and days that end on the day of `hoy`, and
    // takes the all-time sums from `pares`. Values no exam of ours could hold (NULL,
    // text, out of range, a date outside years 1-9999) are left out as a read
    // leaves them out.
    static ResumenHistorial Calcular(const BaseDatos& db, std::int64_t hoy, int semanas, int dias, const Pares& pares);
    // The same, counting the pairs now.
    static ResumenHistorial Calcular(const BaseDatos& db, std::int64_t hoy, int semanas, int dias);
};

}  // namespace historial
