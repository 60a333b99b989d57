/*
 * Sets the bar's visibility every frame from the active panel's name.
 */
#include "screens/ActivarMenuSuperior_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

void ActivarMenuSuperior_UI::Update() {
    const std::string& panel = AAValores::panelActivo;
    // An empty name hides the bar too.
    acceso::Campo(menuSuperior, "menuSuperior").SetActive(!panel.empty() && panel != paneles::kInicio);
}
