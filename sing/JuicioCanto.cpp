/*
 * Works in cents: 60.0 then 64.2 against 4 semitones gives 420 sung, 20 sharp; a deviation equal
 * to the tolerance passes.
 */
#include "sing/JuicioCanto.h"

#include <cmath>

JuicioCanto JuicioCanto::Juzgar(const PreguntaCanto& pregunta, double midiPrimera, double midiSegunda,
                                double tolerancia) {
    JuicioCanto juicio;
    juicio.centsCantados = (midiSegunda - midiPrimera) * 100.0;
    juicio.desvio = juicio.centsCantados - 100.0 * pregunta.semitonos;
    juicio.bien = std::abs(juicio.desvio) <= tolerancia;
    return juicio;
}
