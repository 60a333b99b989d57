/*
 * Compares the active panel's name every frame and sets the option again on each match, so a
 * change made elsewhere lasts only until the next Update.
 */
#include "screens/ActivarDesactivarOpcionMenu_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void ActivarDesactivarOpcionMenu_UI::Update() {
    if (AAValores::panelActivo == panelAComparar) {
        acceso::Herramienta<AAUtilPantallas>().ActivarDesactivarOpcionDeMenu_UI(
            acceso::Campo(menuSuperior, "menuSuperior"), opcionMenu, valor);
    }
}
