/*
 * Fills the grid's cells from the two templates, then publishes the grid for the walks that begin
 * at a cell.
 */
#include "custom/ClonarToggleYButton_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "custom/AAUtilSeleccion.h"
#include "platform/UiNode.h"

void ClonarToggleYButton_UI::Start() {
    acceso::Herramienta<AAUtilSeleccion>().CargarElementosToggleYButton_UI(
        acceso::Campo(toggleClonar, "toggleClonar"), acceso::Campo(buttonClonar, "buttonClonar"), Node());
    AAValores::personalizarTransform = &Node();
}
