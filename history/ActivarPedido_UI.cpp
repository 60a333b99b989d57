/*
 * Each frame this looks for a pending request and returns at once without one; otherwise it walks
 * the grid for the cell whose name gives that index, then turns on its toggle, scrolls to it and
 * shows the notice.
 */
#include "history/ActivarPedido_UI.h"

#include <optional>

#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "history/PeticionActivar.h"
#include "history/PracticarFallos_UI.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

namespace historial {

void ActivarPedido_UI::Update() {
    const std::optional<std::int32_t> pedido = PeticionActivar::Tomar();
    if (!pedido) {
        return;
    }
    plat::UiNode& grid = acceso::Campo(padre, "padre");
    plat::UiNode* encontrada = nullptr;
    acceso::ParaCadaCelda(grid, [&](plat::UiNode& celda) {
        if (acceso::IndiceDeNombre(celda) == *pedido) {
            encontrada = &celda;
        }
    });
    // Checked before anything is touched, so an unmatched index changes no toggle and shows no
    // notice.
    if (encontrada == nullptr) {
        return;  // the catalogue no longer has it
    }
    encontrada->Child(0).Get<plat::Toggle>().SetIsOn(true);
    PracticarFallos_UI::MostrarArriba(grid, *encontrada);
    AvisoUsuario::Avisar(texto::kSugerenciaAnadirHecho);
}

}  // namespace historial
