/*
 * Only an off-to-on change since the last frame stores the size; the toggle is then reset from the
 * settings.
 */
#include "scene/ElegirTamanoTexto.h"

#include "core/fichero/Ajustes.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

void ElegirTamanoTexto::Update() {
    auto& toggle = Node().Get<plat::Toggle>();
    if (toggle.IsOn() && !dejado_) {
        Ajustes::CambiarTamanoTexto(porcentaje);
    }
    toggle.SetIsOnWithoutNotify(Ajustes::TamanoTexto() == porcentaje);
    dejado_ = toggle.IsOn();
}
