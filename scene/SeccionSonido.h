#pragma once

#include "platform/UiNode.h"

namespace scene {

// The settings panel's sound: the instrument the notes sound in, one toggle per
// instrument (`Instrumento-<id>`) and `Instrumento-Aleatorio` for a different
// one each question, then the volume (`Slider-Volumen`).
void BuildSeccionSonido(plat::UiNode& contenido);

}  // namespace scene
