#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The back button, and the back key while the language panel is closed: stops
// the playback of both routine managers, hides the theory bar and goes back
// from the panel in front.
class NavegarAtras_UI : public plat::Script<NavegarAtras_UI> {
public:
    // The nodes that carry the listening panel's and the custom panel's routine managers.
    plat::UiNode* objetoRutinasPE = nullptr;
    plat::UiNode* objetoRutinasPP = nullptr;
    plat::UiNode* menuNavegarTeoria = nullptr;
    // The managers themselves, looked up when the script starts.
    plat::ScreenScript* gestionarRutinasPEScript = nullptr;
    plat::ScreenScript* gestionarRutinasPPScript = nullptr;

    void Start() override;
    void Update() override;
    void NavegarAtras();

    // The routine manager a node carries: its one script.
    static plat::ScreenScript& GestorDeRutinas(const plat::UiNode& objetoRutinas);
};
