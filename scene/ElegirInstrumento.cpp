/*
 * Each frame passes a fresh switch-on to the settings, then redraws the toggle from them, undoing
 * a switch-off.
 */
#include "scene/ElegirInstrumento.h"

#include "core/fichero/Ajustes.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

void ElegirInstrumento::Update() {
    auto& toggle = Node().Get<plat::Toggle>();
    if (toggle.IsOn() && !dejado_) {
        Ajustes::CambiarInstrumento(instrumento);
    }
    toggle.SetIsOnWithoutNotify(Ajustes::Instrumento() == instrumento);
    dejado_ = toggle.IsOn();
}
