/*
 * Collects non-owning pointers to nodes and labels while the panel builders run, so that a later
 * builder can wire what an earlier one made. A repeated key, an unknown key or a gap in the label
 * indices throws std::logic_error.
 */
#include "scene/SceneContext.h"

#include <stdexcept>

namespace scene {

plat::TextLabel& SceneContext::Fixed(int index, plat::UiNode& node) {
    plat::TextLabel& label = node.Get<plat::TextLabel>();
    if (!fixedLabels.emplace(index, &label).second) {
        throw std::logic_error("fixed label " + std::to_string(index) + " authored twice");
    }
    return label;
}

plat::UiNode& SceneContext::Register(const std::string& key, plat::UiNode& node) {
    if (!nodes.emplace(key, &node).second) {
        throw std::logic_error("scene node " + key + " registered twice");
    }
    return node;
}

plat::UiNode& SceneContext::Node(const std::string& key) const {
    const auto it = nodes.find(key);
    if (it == nodes.end()) {
        throw std::logic_error("scene node " + key + " is not authored");
    }
    return *it->second;
}

std::vector<plat::TextLabel*> SceneContext::TextosDinamicos() const {
    std::vector<plat::TextLabel*> out;
    for (const auto& [index, label] : fixedLabels) {
        // The map iterates in ascending order, so the index must equal the number of labels taken
        // so far: with 0, 1 and 3, index 3 meets size 2 and label 2 is reported.
        if (index != static_cast<int>(out.size())) {
            throw std::logic_error("fixed label " + std::to_string(out.size()) + " is missing");
        }
        out.push_back(label);
    }
    return out;
}

}  // namespace scene
