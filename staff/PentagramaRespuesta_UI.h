#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The staff under the checked question tiles: it writes the intervals a play
// control sounds (the asked one, or your answer and then the asked one, from the
// same first note), each spelt as its name says, with the same drawing operations
// as the theory staves, and lights each note while it sounds. Notes too high or
// too low for the treble staff are written an octave or two nearer with the sign
// 8va / 8vb (15ma / 15mb). On the staff node; the drawing goes into `posiciones`.
class PentagramaRespuesta_UI : public plat::Script<PentagramaRespuesta_UI> {
public:
    struct Intervalo {
        std::int32_t indice = 0;   // in the interval catalogue
        std::int32_t primera = 0;  // MIDI, as played
        std::int32_t segunda = 0;
    };

    plat::UiNode* posiciones = nullptr;       // one child per staff position, 0 the highest (C6)
    plat::UiNode* redonda = nullptr;          // note template
    plat::UiNode* lineaAdicional = nullptr;   // ledger-line template
    plat::UiNode* barra = nullptr;            // the bar line between two intervals
    plat::UiNode* octava = nullptr;           // text label for the octave sign over the staff
    plat::UiNode* nombreIzquierda = nullptr;  // text label over the left interval
    plat::UiNode* nombreDerecha = nullptr;    // text label over the right one
    float ancho = 0;                          // the staff's width
    float finClave = 0;                       // x where the clef ends and notes may start
    float finPauta = 0;                       // room kept before the final bar line
    plat::Color colorTinta;
    plat::Color colorSonando;

    // Seconds a note stays lit after it starts, when nothing follows it.
    static constexpr float kLuz = 1.2F;

    // Writes these intervals in this order and shows the staff; none hides it.
    void Mostrar(const std::vector<Intervalo>& intervalos);
    // The n-th note of those shown (in play order) starts sounding.
    void Sonar(std::int32_t n);
    // The octaves the written notes stand above the sounding ones (negative below).
    [[nodiscard]] std::int32_t OctavasEscritas() const { return octavas_; }

private:
    std::int32_t Ejemplo();
    void Borrar();
    void Iluminar(std::size_t paso, const plat::Color& color) const;
    plat::Routine ApagarLuego(std::size_t paso);

    std::int32_t ejemplo_ = -1;
    std::int32_t octavas_ = 0;
    std::vector<std::vector<plat::UiNode*>> cabezas_;  // per step, left to right
    std::vector<std::size_t> pasoDeNota_;              // step of each note in play order
};
