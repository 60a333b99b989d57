/*
 * Hands each click on its button to AAUtilExamen, which does the selecting; Start stores the
 * button before the listener can need it.
 */
#include "exam/SeleccionarButtonIntervaloExamen_UI.h"

#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"
#include "platform/UiNode.h"

void SeleccionarButtonIntervaloExamen_UI::Start() {
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { SeleccionarButtonIntervaloExamen(); });
}

void SeleccionarButtonIntervaloExamen_UI::SeleccionarButtonIntervaloExamen() {
    acceso::Herramienta<AAUtilExamen>().SeleccionarButtonIntervaloExamen_UI(acceso::Campo(btn, "btn"));
}
