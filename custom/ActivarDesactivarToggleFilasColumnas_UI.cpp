/*
 * Keeps a line toggle and its cells in step, both ways. Start sets the toggle from the record
 * before it listens, so the initial state does not reach the cells. Later changes go out to the
 * cells, except during a recheck, which runs with actualizarTodos cleared.
 */
#include "custom/ActivarDesactivarToggleFilasColumnas_UI.h"

#include "core/Acceso.h"
#include "custom/AAUtilSeleccion.h"
#include "platform/UiNode.h"

namespace {
plat::UiNode& Grid(const plat::UiNode& linea) {
    plat::UiNode* grid = linea.Parent();
    if (grid == nullptr) {
        throw plat::MissingError(linea.Path() + ": a line toggle outside the grid");
    }
    return *grid;
}
}  // namespace

void ActivarDesactivarToggleFilasColumnas_UI::Start() {
    toggleActivar = &Node().Get<plat::Toggle>();
    ChequearToggleFilasColumnas();
    toggleActivar->onValueChanged.Add([this](bool /*valor*/) { ValueChangeCheck(); });
}

void ActivarDesactivarToggleFilasColumnas_UI::ValueChangeCheck() {
    if (!actualizarTodos) {
        return;
    }
    acceso::Herramienta<AAUtilSeleccion>().ActivarDesactivarToggleFilasColumnas_UI(
        indiceReferencia, desplazamiento, acceso::Campo(toggleActivar, "toggleActivar"), Grid(Node()), indiceFinCiclo);
}

void ActivarDesactivarToggleFilasColumnas_UI::ChequearToggleFilasColumnas() {
    acceso::Herramienta<AAUtilSeleccion>().ChequearToggleFilasColumnas_UI(
        indiceReferencia, desplazamiento, acceso::Campo(toggleActivar, "toggleActivar"), Grid(Node()), indiceFinCiclo);
    // Raised only after the toggle is set, because its listener may run during that call and must
    // still find false.
    actualizarTodos = true;
}
