#pragma once

#include "core/Textos.h"
#include "scene/SceneContext.h"

namespace scene {

// The custom panel "Panel-Personalizar": the interval grid with its line and all
// toggles, the view toggle, the two option sliders and the save button. Needs
// "Notas", the answer grid and the levels panel. Registers Panel-Personalizar,
// Grid-Intervalos, Rutinas-Personalizar and the three column captions
// (Texto-Ascendente, Texto-Descendente, Texto-Armonico).
void BuildPanelPersonalizar(SceneContext& ctx);

// The interval sizes of the grid's rows, smallest first: row r holds intervals
// 3(r-1) to 3(r-1)+2, ascending, descending and harmonic.
inline constexpr const char* kTamanosIntervalo[] = {"m2", "M2", "m3", "M3", "P4",  "A4",  "P5",  "m6",  "M6", "m7",
                                                    "M7", "P8", "m9", "M9", "m10", "M10", "P11", "A11", "P12"};

// The three cell columns: their caption text, the node that shows it and the
// direction's sign.
struct Columna {
    const char* nombre;
    int texto;
    const char* flecha;
};
inline constexpr Columna kColumnasCelda[] = {{"Texto-Ascendente", texto::kColumnaAscendente, "\u2191"},
                                             {"Texto-Descendente", texto::kColumnaDescendente, "\u2193"},
                                             {"Texto-Armonico", texto::kColumnaArmonica, "\u2261"}};
// Column captions are small enough that the longest word, Portuguese and Spanish
// "Descendente", fits over its column with a gap to the next one.
inline constexpr float kCaptionColumna = 27;

}  // namespace scene
