#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Accessible.h"
#include "platform/Geometry.h"

namespace plat {

class App;
class UiNode;

// One object of the accessibility tree as a screen reader sees it.
struct AccessibleNode {
    UiNode* node = nullptr;
    std::weak_ptr<void> life;
    AccessibleRole role = AccessibleRole::Label;
    std::string name;
    bool focusable = false;
    bool focused = false;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    // On screen: active and at least partly inside what its scroll view shows.
    bool showing = true;
    bool hasValue = false;
    float value = 0;
    float minValue = 0;
    float maxValue = 0;
    // Where it is drawn, in reference units of the portrait screen.
    Rect extents;
    std::vector<AccessibleNode> children;
};

// The accessibility tree over the screen tree: the active controls, texts and
// marked groups in reading (tree) order. A node with no role of its own is left
// out and its children take its place; a control's texts are its name, not
// children of their own.
class AccessibleTree {
public:
    // The tree of what is active under root, root itself as the window.
    [[nodiscard]] static AccessibleNode Build(UiNode& root, const std::string& windowName);
    // node as the tree holds it (when it has a role), else the objects of its children.
    [[nodiscard]] static std::vector<AccessibleNode> Under(UiNode& node);
    // Role, name and states of one node (its children are not filled in).
    [[nodiscard]] static AccessibleNode Describe(UiNode& node);
    // "push button", "check box" ... as AT-SPI names the roles.
    [[nodiscard]] static std::string RoleName(AccessibleRole role);
    // One line per object, indented by depth: role "name" [states] (value).
    static void Dump(const AccessibleNode& tree, std::ostream& out, int depth = 0);
    // Press or toggle a control exactly as a tap on it would, in the app's next
    // frame: false (and nothing done) when it is hidden, covered or disabled.
    static bool Press(App& app, UiNode& node);
    // Sets a slider's value as a drag would end; false when it cannot be moved.
    static bool SetValue(UiNode& node, float value);
};

}  // namespace plat
