#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The answer panel's after-check layout and its two views (own answers, solution).
class ActualizarUIDespuesDeComprobar_UI : public plat::Script<ActualizarUIDespuesDeComprobar_UI> {
public:
    std::vector<plat::UiNode*> elementosUIaDesactivar;
    std::vector<plat::UiNode*> elementosUIaActivar;
    // Its child 0's child 0 holds the question buttons.
    plat::UiNode* elementoUIaEscalar = nullptr;
    float nuevaEscalaEnY = 0;
    plat::UiNode* buttonComprobar = nullptr;
    plat::Color colorMiRespuesta;
    plat::Color colorRespuesta;
    plat::UiNode* mensajeEntrenamiento = nullptr;

    void ActualizarUI_DespuesDeComprobar();
    void ActualizarUI_Respuesta();
    void ActualizarUI_MiRespuesta();

private:
    void MostrarVista(int mensaje, int etiqueta, plat::Color color);
};
