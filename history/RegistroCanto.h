#pragma once

#include <functional>
#include <vector>

#include "history/CantoRegistrado.h"
#include "history/HistorialCanto.h"

namespace historial {

// The sung questions of the history, on the frame thread's side: each judged one is
// noted in PendientesCanto at once and moved into the database on the history's
// thread (RegistroHistorial::EnHilo), as the checked exams are. The singing exercise
// knows nothing of the history: the scene hands its judgements here.
class RegistroCanto {
public:
    // A new run: what a killed run left pending goes into the history.
    static void Iniciar();
    // A judged sung question.
    static void Anotar(const CantoRegistrado& canto);
    // Sums per interval and direction on the history's thread (what is pending moved
    // in first), handed to `listo` on the frame thread (in this call without a thread).
    using SumasListas = std::function<void(const std::vector<HistorialCanto::Suma>&)>;
    static void Sumar(SumasListas listo);
    // Every sung question in the history, waiting for its thread (tests and tools).
    static std::vector<CantoRegistrado> Cantos();
    // Forgets what was loaded (a new scene, tests).
    static void Reset();
};

}  // namespace historial
