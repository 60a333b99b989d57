// Switching panels with return links.
#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"
#include "platform/UiNode.h"
#include "screens/ValoresPanel.h"

namespace {

void Cambiar(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    AAValores::panelActivo = panelMostrar.Name();
    panelOcultar.SetActive(false);
    panelMostrar.SetActive(true);
}
}  // namespace

void AAUtil::MostrarYOcultarPanel_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    ValoresPanel& destino = panelMostrar.GetScript<ValoresPanel>();
    if (panelMostrar.Name() == paneles::kEntrenar) {
        // The answer panel skips the listening panel on the way back.
        destino.panelAnterior = panelOcultar.GetScript<ValoresPanel>().panelAnterior;
    } else {
        destino.panelAnterior = &panelOcultar;
    }
    Cambiar(panelOcultar, panelMostrar);
}

void AAUtil::MostrarYOcultarPanelSimple_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    Cambiar(panelOcultar, panelMostrar);
}
