#pragma once

#include <string>
#include <vector>

#include "platform/Widget.h"

namespace plat {

// What a screen reader is told a node is. None takes the role from the node's
// widgets (a button, a toggle, a slider, a text); Hidden leaves the node and
// everything under it out (ornaments, pictures that only repeat a text).
enum class AccessibleRole {
    None,
    Hidden,
    Panel,
    PushButton,
    ToggleButton,
    CheckBox,
    Slider,
    Label,
    Heading,
    List,
    TableCell,
};

// The accessible side of a node where its widgets do not tell it all: a role
// other than the widget's, a name for a control that shows only an icon or a
// picture, or a name that says more than the visible text (a checked tile).
class Accessible : public Widget {
public:
    AccessibleRole role = AccessibleRole::None;
    // Empty: the texts of labelledBy, else the node's own visible text.
    std::string name;
    // Texts elsewhere on the panel that name a control with none of its own (a
    // slider's caption; a grid cell's row and column): nodes of the same tree
    // that live as long as this one.
    std::vector<UiNode*> labelledBy;
};

}  // namespace plat
