#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Toggle;
}  // namespace plat

// The results mode switch: switched-on intervals only (off) or all of them (on),
// with a caption that says which.
class ActivarDesactivarVistaResultadosTODOS_UI : public plat::Script<ActivarDesactivarVistaResultadosTODOS_UI> {
public:
    plat::Toggle* toggleActivar = nullptr;
    plat::UiNode* mensajeEntrenamiento = nullptr;

    void Start() override;
    void Update() override;
    void ValueChangeCheck();
    void GestionarValorDeToggle_UI();
};
