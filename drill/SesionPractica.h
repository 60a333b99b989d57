#pragma once

namespace practica {

// A drill session's shape, shared by the drill's panel and the simulated learner
// of bench/learner, so the figures there are those of the app.
struct SesionPractica {
    static constexpr int kPreguntas = 30;  // about eight minutes
    // A listen-only block after every this many questions, and one at the end: the
    // intervals missed since the last block, each heard this many times, labelled.
    static constexpr int kEscuchaCada = 10;
    static constexpr int kVecesEscucha = 3;
};

}  // namespace practica
