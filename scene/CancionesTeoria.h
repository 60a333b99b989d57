#pragma once

#include "scene/SceneContext.h"

namespace scene {

// The reference songs of theory pages 3 to 6 and 9, the pages that introduce
// intervals: each such page gets a songs button "Button-Canciones" beside its
// number and a block "Canciones" that shows in place of its text and staves. The
// block scrolls; per interval ("Canciones-M3") a heading row "Cabecera" with its
// name and play controls of the reference leap (rising "Button-OirCancion-Sube",
// falling "Button-OirCancion-Baja", together "Button-OirCancion-Armonico"; a
// compound interval's "Button-OirCancionReducida" plays it, then its simple
// interval) and the songs "Texto-Canciones". Needs the pages, "Notas" and the
// examples' player "Rutinas-Ejemplos"; adds "Rutinas-Canciones" to the root.
void BuildCancionesTeoria(SceneContext& ctx);

// The pages that carry songs, and how many intervals each one lists.
struct PaginaCanciones {
    int pagina;
    int intervalos;
};
inline constexpr PaginaCanciones kPaginasConCanciones[] = {{3, 4}, {4, 3}, {5, 4}, {6, 1}, {9, 7}};

}  // namespace scene
