#pragma once

#include <memory>

#include "platform/UiNode.h"

namespace scene {

// Builds the whole authored screen tree: the node "Inicio" with every panel.
std::unique_ptr<plat::UiNode> BuildScene();

}  // namespace scene
