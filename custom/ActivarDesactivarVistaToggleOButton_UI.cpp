/*
 * Swaps toggles and play buttons in the cells under padre whenever the view toggle changes. Until
 * the first change, the cells keep the look they got when cloned.
 */
#include "custom/ActivarDesactivarVistaToggleOButton_UI.h"

#include "core/Acceso.h"
#include "custom/AAUtilSeleccion.h"
#include "platform/UiNode.h"

void ActivarDesactivarVistaToggleOButton_UI::Start() {
    toggleActivar = &Node().Get<plat::Toggle>();
    toggleActivar->onValueChanged.Add([this](bool /*valor*/) { ValueChangeCheck(); });
}

void ActivarDesactivarVistaToggleOButton_UI::ValueChangeCheck() {
    acceso::Herramienta<AAUtilSeleccion>().ActivarDesactivarVistaToggleOButton_UI(
        acceso::Campo(padre, "padre"), acceso::Campo(toggleActivar, "toggleActivar").IsOn());
}
