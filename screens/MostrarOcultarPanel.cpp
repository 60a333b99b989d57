#include "screens/MostrarOcultarPanel.h"

#include "core/Acceso.h"
#include "platform/UiNode.h"

void MostrarOcultarPanel::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { MostrarOcultarPanelX(); });
}

void MostrarOcultarPanel::MostrarOcultarPanelX() {
    const plat::UiNode* contenedor = Node().Parent();
    panelOcultar = contenedor != nullptr ? contenedor->Parent() : nullptr;
    AAUtil& util = acceso::Herramienta();
    plat::UiNode& ocultar = acceso::Campo(panelOcultar, "panelOcultar");
    plat::UiNode& mostrar = acceso::Campo(panelMostrar, "panelMostrar");
    if (menuTeoria) {
        util.MostrarYOcultarPanelTEORIA_UI(ocultar, mostrar);
    } else {
        util.MostrarYOcultarPanel_UI(ocultar, mostrar);
    }
}
