/*
 * A flip either way since the last frame goes to the settings, which then set the toggle again.
 */
#include "scene/ElegirTema.h"

#include "core/fichero/Ajustes.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

void ElegirTema::Update() {
    auto& toggle = Node().Get<plat::Toggle>();
    if (toggle.IsOn() != dejado_) {
        Ajustes::CambiarTemaOscuro(toggle.IsOn());
    }
    toggle.SetIsOnWithoutNotify(Ajustes::TemaOscuro());
    dejado_ = toggle.IsOn();
}
