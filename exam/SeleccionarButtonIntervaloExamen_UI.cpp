#include "exam/SeleccionarButtonIntervaloExamen_UI.h"

#include "exam/AccesoExamen.h"
#include "platform/UiNode.h"

void SeleccionarButtonIntervaloExamen_UI::Start() {
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { SeleccionarButtonIntervaloExamen(); });
}

void SeleccionarButtonIntervaloExamen_UI::SeleccionarButtonIntervaloExamen() {
    examen::Herramienta().SeleccionarButtonIntervaloExamen_UI(examen::Campo(btn, "btn"));
}
