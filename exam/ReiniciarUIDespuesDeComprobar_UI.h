/*
 * Declares a script that holds the nodes, scale and colour its restoring method applies to the
 * answer panel.
 */
#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Restores the answer panel's answering layout for the next exam.
class ReiniciarUIDespuesDeComprobar_UI : public plat::Script<ReiniciarUIDespuesDeComprobar_UI> {
public:
    std::vector<plat::UiNode*> elementosUIaActivar;
    std::vector<plat::UiNode*> elementosUIaDesactivar;
    plat::UiNode* elementoUIaEscalar = nullptr;
    // Passed on as it stands, so a scale of 0 goes through if nothing sets it.
    float nuevaEscalaEnY = 0;
    plat::UiNode* buttonComprobar = nullptr;
    plat::Color colorRespuesta;

    void Start() override;
    void ReiniciarUI();
};
