/*
 * Links the all toggle with the record and the line toggles: a change of its own goes out to the
 * lines, while a recheck reads the record and sends nothing. Start needs no muting, as the
 * listener is added last.
 */
#include "custom/ActivarDesactivarToggleTodos_UI.h"

#include "core/Acceso.h"
#include "custom/AAUtilSeleccion.h"
#include "platform/UiNode.h"

void ActivarDesactivarToggleTodos_UI::Start() {
    toggleActivar = &Node().Get<plat::Toggle>();
    ChequearToggleTodos();
    toggleActivar->onValueChanged.Add([this](bool /*valor*/) { ValueChangeCheck(); });
}

void ActivarDesactivarToggleTodos_UI::ValueChangeCheck() {
    if (!actualizarTodos) {
        return;
    }
    plat::UiNode* grid = Node().Parent();
    if (grid == nullptr) {
        throw plat::MissingError(Node().Path() + ": the all toggle outside the grid");
    }
    acceso::Herramienta<AAUtilSeleccion>().ActivarDesactivarToggleTodos_UI(
        indiceReferencia, desplazamiento, acceso::Campo(toggleActivar, "toggleActivar"), *grid, indiceFinCiclo);
}

void ActivarDesactivarToggleTodos_UI::ChequearToggleTodos() {
    acceso::Herramienta<AAUtilSeleccion>().ChequearToggleTodos_UI(acceso::Campo(toggleActivar, "toggleActivar"));
    // Makes the toggle live again; left false, the next switch would reach no line.
    actualizarTodos = true;
}
