// Interval selection grid: the cells bound to the record, the line and all
// toggles with their walks, and the switch between toggles and play buttons.
#include "custom/AAUtilSeleccion.h"

#include <stdexcept>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "custom/ActivarDesactivarToggleFilasColumnas_UI.h"
#include "custom/ActivarDesactivarToggleTodos_UI.h"
#include "platform/UiNode.h"

namespace {

// Tags of the row and column toggles among the grid's children; LineaDeCelda stops at them.
constexpr const char* kInicioFila = "InicioFila";
constexpr const char* kInicioColumna = "InicioColumna";

// The children a line or all toggle controls. A step that is not positive
// would never leave the grid: an authoring error, not a walk.
template <class Visitar>
void Recorrer(plat::UiNode& padre, std::int32_t indiceReferencia, std::int32_t desplazamiento,
              std::int32_t indiceFinCiclo, Visitar visitar) {
    if (desplazamiento <= 0) {
        throw std::invalid_argument(padre.Path() + ": a walk with step " + std::to_string(desplazamiento));
    }
    // Start 7, step 5 and end 100 visit children 7, 12 and so on up to 97. A visitor that returns
    // false ends the walk early.
    for (std::int32_t i = indiceReferencia; i < indiceFinCiclo; i += desplazamiento) {
        if (!visitar(acceso::HijoEn(padre, i))) {
            return;
        }
    }
}

bool Activo(std::int32_t indiceIntervalo) {
    return acceso::Registro().IntervalosResultados[indiceIntervalo].Activo;
}

plat::UiNode& Grid() {
    // ClonarToggleYButton_UI::Start stores the grid in this field; the rechecks that begin at a
    // cell depend on it.
    return acceso::Campo(AAValores::personalizarTransform, "personalizarTransform");
}

// Walks back from a cell by paso until the child with the tag: its line toggle.
plat::UiNode& LineaDeCelda(const plat::UiNode& celda, std::int32_t paso, const char* tag) {
    plat::UiNode& grid = Grid();
    std::int32_t i = celda.SiblingIndex();
    // The cell itself is tried first. In a grid of five columns, cell 13 with step 5 tries 13, 8
    // and 3, and with step 1 goes left through 12 and 11. The walk relies on a toggle with the tag
    // lying on that way.
    while (acceso::HijoEn(grid, i).Tag() != tag) {
        i -= paso;
    }
    return acceso::HijoEn(grid, i);
}

// Rechecks a line without touching its cells. The flag is cleared first because setting the line
// toggle runs its listener: with one cell just switched off, the line goes off, and an unmuted
// listener would switch off all its other cells too. The script's own check raises the flag again.
void RecalcularLinea(plat::UiNode& linea) {
    auto& script = linea.GetScript<ActivarDesactivarToggleFilasColumnas_UI>();
    script.actualizarTodos = false;
    script.ChequearToggleFilasColumnas();
}

// The script of the all toggle; named here, outside the toolbox, where the
// operation of the same name does not hide it.
void RecalcularTodos(plat::UiNode& todos) {
    // Muted for the same reason: one inactive interval must not switch every line off.
    auto& script = todos.GetScript<ActivarDesactivarToggleTodos_UI>();
    script.actualizarTodos = false;
    script.ChequearToggleTodos();
}

}  // namespace

// Cloning order matters: in a cell that starts empty the toggle becomes child 0 and the button
// child 1, the positions by which the other operations find them.
void AAUtilSeleccion::CargarElementosToggleYButton_UI(plat::UiNode& toggleAClonar, plat::UiNode& buttonAClonar,
                                                      plat::UiNode& padre) {
    acceso::ParaCadaCelda(padre, [&](plat::UiNode& celda) {
        toggleAClonar.CloneInto(celda).SetActive(true);
        buttonAClonar.CloneInto(celda);
    });
}

void AAUtilSeleccion::ActivarDesactivarToggle_UI(std::int32_t indiceIntervalo, plat::Toggle& toggleActivar) {
    toggleActivar.SetIsOn(Activo(indiceIntervalo));
}

void AAUtilSeleccion::ActivarDesactivarCombinacionIntervalo(std::int32_t indiceIntervalo,
                                                            const plat::Toggle& toggleActivar) {
    acceso::Registro().IntervalosResultados[indiceIntervalo].Activo = toggleActivar.IsOn();
}

// Passes a line's value to its cells. A cell that changes stores its flag and rechecks its lines,
// this one included. Switching on a row of three inactive cells therefore turns the row toggle off
// after the first and second cell and on again after the third; those rechecks are muted, so they
// do not reach the cells.
void AAUtilSeleccion::ActivarDesactivarToggleFilasColumnas_UI(std::int32_t indiceReferencia,
                                                              std::int32_t desplazamiento, plat::Toggle& toggleActivar,
                                                              plat::UiNode& padre, std::int32_t indiceFinCiclo) {
    // Read once: the cascade below may flip this toggle while the walk runs.
    const bool valor = toggleActivar.IsOn();
    Recorrer(padre, indiceReferencia, desplazamiento, indiceFinCiclo, [&](plat::UiNode& celda) {
        acceso::HijoEn(celda, 0).Get<plat::Toggle>().SetIsOn(valor);
        return true;
    });
}

void AAUtilSeleccion::ActivarDesactivarToggleTodos_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                                      plat::Toggle& toggleActivar, plat::UiNode& padre,
                                                      std::int32_t indiceFinCiclo) {
    // Read once here too: the lines switch cells, and a changed cell rechecks this very toggle,
    // which goes off while any interval is still inactive.
    const bool valor = toggleActivar.IsOn();
    Recorrer(padre, indiceReferencia, desplazamiento, indiceFinCiclo, [&](plat::UiNode& linea) {
        linea.Get<plat::Toggle>().SetIsOn(valor);
        return true;
    });
}

void AAUtilSeleccion::ChequearToggleFilasColumnas_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                                     plat::Toggle& toggleActivar, plat::UiNode& padre,
                                                     std::int32_t indiceFinCiclo) {
    bool todos = true;
    Recorrer(padre, indiceReferencia, desplazamiento, indiceFinCiclo, [&](plat::UiNode& celda) {
        // Reads the record, not the cell toggles, through the index in the cell's name. The first
        // inactive interval ends the walk; a walk without cells leaves the line on.
        todos = Activo(acceso::IndiceDeNombre(celda));
        return todos;
    });
    toggleActivar.SetIsOn(todos);
}

// Looks at every interval of the record, independent of any walk over the grid; an empty record
// counts as all on.
void AAUtilSeleccion::ChequearToggleTodos_UI(plat::Toggle& toggleActivar) {
    bool todos = true;
    for (const IntervaloResultado& r : acceso::Registro().IntervalosResultados) {
        if (!r.Activo) {
            todos = false;
            break;
        }
    }
    toggleActivar.SetIsOn(todos);
}

// Here padre is the changed cell, not the grid; the walk goes left, one child at a time, to the
// toggle of its row.
void AAUtilSeleccion::ChequearFilas_UI(plat::UiNode& padre) {
    RecalcularLinea(LineaDeCelda(padre, 1, kInicioFila));
}

// Steps of a whole row keep the walk in the cell's column until it meets the column toggle.
void AAUtilSeleccion::ChequearColumnas_UI(plat::UiNode& padre) {
    RecalcularLinea(LineaDeCelda(padre, acceso::kColumnasGrid, kInicioColumna));
}

void AAUtilSeleccion::ChequearTodos_UI(std::int32_t indiceToggleTodos) {
    RecalcularTodos(acceso::HijoEn(Grid(), indiceToggleTodos));
}

// Needs the cells already filled by CargarElementosToggleYButton_UI, since it picks the toggle as
// child 0 and the button as child 1.
void AAUtilSeleccion::ActivarDesactivarVistaToggleOButton_UI(plat::UiNode& padre, bool activar) {
    acceso::ParaCadaCelda(padre, [&](plat::UiNode& celda) {
        acceso::HijoEn(celda, 0).SetActive(!activar);
        acceso::HijoEn(celda, 1).SetActive(activar);
    });
}
