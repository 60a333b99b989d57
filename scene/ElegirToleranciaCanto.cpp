/*
 * Stores a flip as one of two tolerances, then redraws the switch from the settings.
 */
#include "scene/ElegirToleranciaCanto.h"

#include "core/fichero/Ajustes.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

namespace {
constexpr int kAvanzada = Ajustes::kToleranciasCanto[1];
constexpr int kNormal = Ajustes::kToleranciasCanto[0];
}  // namespace

void ElegirToleranciaCanto::Update() {
    auto& toggle = Node().Get<plat::Toggle>();
    // The first frame only reads the setting, so the toggle's initial state does not count as a
    // flip.
    if (visto_ && toggle.IsOn() != dejado_) {
        Ajustes::CambiarToleranciaCanto(toggle.IsOn() ? kAvanzada : kNormal);
    }
    toggle.SetIsOnWithoutNotify(Ajustes::ToleranciaCanto() == kAvanzada);
    dejado_ = toggle.IsOn();
    visto_ = true;
}
