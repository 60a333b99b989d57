#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/UiNode.h"

namespace scene {

// Builds the whole authored screen tree: the node "Inicio" with every panel.
std::unique_ptr<plat::UiNode> BuildScene();
// The ids of the languages the language panel offers (each a shipped text resource).
std::vector<std::string> IdiomasOfrecidos();

}  // namespace scene
