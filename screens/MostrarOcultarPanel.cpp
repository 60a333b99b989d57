/*
 * Each click finds the panel to leave from the button's place in the tree, then opens the target.
 */
#include "screens/MostrarOcultarPanel.h"

#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void MostrarOcultarPanel::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { MostrarOcultarPanelX(); });
}

void MostrarOcultarPanel::MostrarOcultarPanelX() {
    const plat::UiNode* contenedor = Node().Parent();
    panelOcultar = contenedor != nullptr ? contenedor->Parent() : nullptr;
    AAUtilPantallas& util = acceso::Herramienta<AAUtilPantallas>();
    plat::UiNode& ocultar = acceso::Campo(panelOcultar, "panelOcultar");
    plat::UiNode& mostrar = acceso::Campo(panelMostrar, "panelMostrar");
    // The theory route leaves the target's panelAnterior as it was; the other one sets it for back
    // navigation.
    if (menuTeoria) {
        util.MostrarYOcultarPanelTEORIA_UI(ocultar, mostrar);
    } else {
        util.MostrarYOcultarPanel_UI(ocultar, mostrar);
    }
}
