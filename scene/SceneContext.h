#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/UiNode.h"

namespace scene {

// What the panel builders share while the tree is authored: the nodes one
// panel's scripts refer to on another panel, and the fixed labels by text index.
struct SceneContext {
    plat::UiNode* root = nullptr;
    plat::UiNode* buttonIdioma = nullptr;
    std::map<int, plat::TextLabel*> fixedLabels;
    std::map<std::string, plat::UiNode*> nodes;

    // Nodes that other panels wire into their scripts, by an authored name.
    plat::UiNode& Register(const std::string& key, plat::UiNode& node);
    // The registered node; throws when it was not authored (yet).
    [[nodiscard]] plat::UiNode& Node(const std::string& key) const;

    // Registers the label of node as fixed label `index`; returns the label.
    plat::TextLabel& Fixed(int index, plat::UiNode& node);
    // The fixed labels in index order; throws when an index is missing or taken twice.
    [[nodiscard]] std::vector<plat::TextLabel*> TextosDinamicos() const;
};

}  // namespace scene
