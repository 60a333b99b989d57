// Switching panels with return links, back navigation and the options of the top menu.
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"
#include "screens/ValoresPanel.h"

namespace {

void Cambiar(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    AAValores::panelActivo = panelMostrar.Name();
    panelOcultar.SetActive(false);
    panelMostrar.SetActive(true);
}

}  // namespace

void AAUtilPantallas::MostrarYOcultarPanel_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    // Both look-ups come first, so a panel without its record switches nothing.
    ValoresPanel& destino = panelMostrar.GetScript<ValoresPanel>();
    if (panelMostrar.Name() == paneles::kEntrenar) {
        // The answer panel skips the listening panel on the way back.
        destino.panelAnterior = panelOcultar.GetScript<ValoresPanel>().panelAnterior;
    } else {
        destino.panelAnterior = &panelOcultar;
    }
    Cambiar(panelOcultar, panelMostrar);
}

void AAUtilPantallas::MostrarYOcultarPanelSimple_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    Cambiar(panelOcultar, panelMostrar);
}

void AAUtilPantallas::NavegarAtras_UI() {
    const std::string& nombre = AAValores::panelActivo;
    plat::UiNode* actual = nombre.empty() ? nullptr : plat::FindActive(nombre);
    if (actual == nullptr) {
        throw plat::MissingError("back: no active panel named \"" + nombre + "\"");
    }
    const ValoresPanel& valores = actual->GetScript<ValoresPanel>();
    if (valores.panelAnterior == nullptr) {
        throw plat::MissingError(actual->Path() + ": no panel to go back to");
    }
    Cambiar(*actual, *valores.panelAnterior);
}

void AAUtilPantallas::ActivarDesactivarOpcionDeMenu_UI(plat::UiNode& menuSuperior, std::int32_t opcionMenu,
                                                       bool valor) {
    acceso::HijoEn(menuSuperior, opcionMenu).SetActive(valor);
}
