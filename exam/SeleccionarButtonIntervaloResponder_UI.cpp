#include "exam/SeleccionarButtonIntervaloResponder_UI.h"

#include "exam/AccesoExamen.h"
#include "platform/UiNode.h"

void SeleccionarButtonIntervaloResponder_UI::Start() {
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { SeleccionarButtonIntervaloResponder(); });
}

void SeleccionarButtonIntervaloResponder_UI::SeleccionarButtonIntervaloResponder() {
    examen::Herramienta().SeleccionarButtonResponderExamen_UI(examen::Campo(btn, "btn"));
}
