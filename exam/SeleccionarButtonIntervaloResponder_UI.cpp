/*
 * Forwards a click to AAUtilExamen together with the button it came from, which Start stores
 * before adding the listener that uses it.
 */
#include "exam/SeleccionarButtonIntervaloResponder_UI.h"

#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"
#include "platform/UiNode.h"

void SeleccionarButtonIntervaloResponder_UI::Start() {
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { SeleccionarButtonIntervaloResponder(); });
}

void SeleccionarButtonIntervaloResponder_UI::SeleccionarButtonIntervaloResponder() {
    acceso::Herramienta<AAUtilExamen>().SeleccionarButtonResponderExamen_UI(acceso::Campo(btn, "btn"));
}
