/*
 * Matches a cell's position in the grid against the current answer index on every Update, so the
 * order of the cells has to follow the interval numbering.
 */
#include "scene/ResaltarRespuestaActual.h"

#include "core/AAValores.h"
#include "platform/UiNode.h"
#include "scene/Theme.h"

void ResaltarRespuestaActual::Update() {
    const plat::UiNode& grid = Node();
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const plat::UiNode& celda = grid.Child(i);
        // A cell without a button is skipped but still uses up its index.
        if (celda.ChildCount() == 0) {
            continue;
        }
        plat::Image* imagen = celda.Child(0).Find<plat::Image>();
        if (imagen == nullptr) {
            continue;
        }
        const bool actual = static_cast<std::int32_t>(i) == AAValores::indiceIntervaloRespuestaActual;
        Theme::MarkCurrent(*imagen, actual);
    }
}
