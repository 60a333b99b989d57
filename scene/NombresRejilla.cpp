/*
 * Links the grid's toggles and play buttons to the caption nodes that describe them, composing no
 * text itself. Update waits until the cells are filled, makes the links in one pass and then does
 * nothing more.
 */
#include "scene/NombresRejilla.h"

#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace {

constexpr std::size_t kColumnas = 5;

// The links are plain pointers, so the caption nodes must outlive their use here.
void Nombrar(plat::UiNode& control, std::vector<plat::UiNode*> por) {
    auto& accesible =
        control.Find<plat::Accessible>() != nullptr ? control.Get<plat::Accessible>() : control.Add<plat::Accessible>();
    accesible.labelledBy = std::move(por);
}

// The controls a cell holds: the cloned toggle and its play button.
void NombrarCelda(plat::UiNode& celda, plat::UiNode& fila, plat::UiNode& columna) {
    for (std::size_t k = 0; k < celda.ChildCount(); ++k) {
        plat::UiNode& control = celda.Child(k);
        if (control.Find<plat::Toggle>() != nullptr || control.Find<plat::Button>() != nullptr) {
            Nombrar(control, {&fila, &columna});
        }
    }
}

}  // namespace

void NombresRejilla::Update() {
    const plat::UiNode& grid = Node();
    plat::UiNode& columnas = acceso::Campo(cabecera, "cabecera");
    // The cells are cloned into the grid when it starts; they are named once there.
    if (nombrados_ || grid.ChildCount() < 2 * kColumnas || grid.Child(kColumnas + 2).ChildCount() == 0) {
        return;
    }
    Nombrar(grid.Child(0), {&grid.Child(1)});
    for (std::size_t c = 2; c < kColumnas && c < columnas.ChildCount(); ++c) {
        Nombrar(grid.Child(c), {&columnas.Child(c)});
    }
    // Starts at child 5, past the header, and skips an incomplete last row.
    for (std::size_t inicio = kColumnas; inicio + kColumnas <= grid.ChildCount(); inicio += kColumnas) {
        plat::UiNode& fila = grid.Child(inicio + 1);
        Nombrar(grid.Child(inicio), {&fila});
        for (std::size_t c = 2; c < kColumnas && c < columnas.ChildCount(); ++c) {
            // For inicio 5 and c 2, child 7 is named by child 6 and column caption 2.
            NombrarCelda(grid.Child(inicio + c), fila, columnas.Child(c));
        }
    }
    nombrados_ = true;
}
