#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"
#include "scene/SceneContext.h"

namespace scene {

// One of the right/wrong totals the levels and results panels show: a fixed
// caption (text `etiqueta`) over a count named `nombre`, centred at `x` of the row.
plat::TextLabel& BuildTotal(SceneContext& ctx, plat::UiNode& fila, float x, int etiqueta, const std::string& nombre,
                            const plat::Color& color);

}  // namespace scene
