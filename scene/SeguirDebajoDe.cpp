/*
 * Places its node below the shorter of the scrolling area and its content, working in world
 * coordinates and converting back to the parent's.
 */
#include "scene/SeguirDebajoDe.h"

#include <algorithm>

#include "core/Acceso.h"
#include "platform/UiNode.h"

void SeguirDebajoDe::Update() {
    if (quieto) {
        return;
    }
    const plat::UiNode& zona = acceso::Campo(area, "area");
    const plat::UiNode& filas = acceso::Campo(contenido, "contenido");
    const plat::UiNode* padre = Node().Parent();
    const float base = padre != nullptr ? padre->WorldRect().y : 0;
    const float alto = std::min(zona.WorldRect().h, filas.WorldRect().h);
    // With the area at y 500 and 600 high, rows 240 high, the parent at 100 and a gap of 20, y
    // becomes 500 - 100 + 240 + 20 = 660.
    Node().rect.anchoredPosition.y = zona.WorldRect().y - base + alto + hueco;
}
