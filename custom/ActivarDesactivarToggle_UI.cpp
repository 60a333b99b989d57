/*
 * Carries a cell toggle's change into the record and then to the toggles that sum it up. Those are
 * set with their own listeners muted, so the change does not come back to the other cells.
 */
#include "custom/ActivarDesactivarToggle_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "custom/AAUtilSeleccion.h"
#include "platform/UiNode.h"

namespace {
// The all toggle is the grid's first child.
constexpr std::int32_t kIndiceToggleTodos = 0;

plat::UiNode& Celda(const plat::UiNode& toggle) {
    plat::UiNode* celda = toggle.Parent();
    if (celda == nullptr) {
        throw plat::MissingError(toggle.Path() + ": a cell toggle outside its cell");
    }
    return *celda;
}
}  // namespace

void ActivarDesactivarToggle_UI::Start() {
    // The cell's name, not its position in the grid, gives the interval.
    indiceIntervalo = acceso::IndiceDeNombre(Celda(Node()));
    toggleActivar = &Node().Get<plat::Toggle>();
    // Set from the record before listening, so the initial state notifies nobody.
    acceso::Herramienta<AAUtilSeleccion>().ActivarDesactivarToggle_UI(indiceIntervalo, *toggleActivar);
    toggleActivar->onValueChanged.Add([this](bool /*valor*/) { ValueChangeCheck(); });
}

void ActivarDesactivarToggle_UI::ValueChangeCheck() {
    AAUtilSeleccion& util = acceso::Herramienta<AAUtilSeleccion>();
    // The record must be written first: the rechecks below read its flags and would otherwise see
    // the old state.
    util.ActivarDesactivarCombinacionIntervalo(indiceIntervalo, acceso::Campo(toggleActivar, "toggleActivar"));
    plat::UiNode& celda = Celda(Node());
    util.ChequearColumnas_UI(celda);
    util.ChequearFilas_UI(celda);
    util.ChequearTodos_UI(kIndiceToggleTodos);
    AAValores::actualizarEstadisticasPorIntervalos = true;
}
