#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The listening panel's routine manager: the exam sequence plays on it, so one
// stop ends it wherever the stop comes from.
class GestionarRutinasPanelEscuchar : public plat::Script<GestionarRutinasPanelEscuchar> {
public:
    plat::UiNode* notas = nullptr;
    plat::UiNode* contadorTexto = nullptr;
    plat::UiNode* buttonResponderTest = nullptr;
    float tiempoEntreNotas = 1.0F;
    float valorConstante = 0.1F;

    void Start() override;
    void ReproducirSecuenciaIntervalosExamen();
    void DetenerRutinas();
};
