#pragma once

#include "platform/ScreenScript.h"

// The play control of one checked question: a cell of the layer over the question
// grid holds it, and the cell's index is the question's.
class ReproducirPreguntaComprobada_UI : public plat::Script<ReproducirPreguntaComprobada_UI> {
public:
    void Start() override;
    void ReproducirPregunta();
};
