/*
 * Turns the live screen tree into a nested snapshot of accessibility objects and carries presses
 * and value changes back to the controls. Build and Under walk the tree through BuildInto and
 * BuildChildren, which call each other, take a node's role from OwnRole and fill in its name and
 * states with Describe. Later changes on the screen do not reach a snapshot already built. Press
 * and SetValue act on the node itself, and Press needs the app's next frame to take effect.
 */
#include "platform/AccessibleTree.h"

#include <ostream>

#include "platform/Accessibility.h"
#include "platform/App.h"
#include "platform/EventSystem.h"
#include "platform/Layout.h"
#include "platform/UiNode.h"

namespace plat {
namespace {

bool IsControl(const UiNode& node) {
    return node.Find<Button>() != nullptr || node.Find<Toggle>() != nullptr || node.Find<Slider>() != nullptr;
}

// A role set on the Accessible wins over what the widgets suggest, which is also how Hidden gets
// through. After that the order of the tests decides: a node with both a Button and a text is a
// push button, not a label.
AccessibleRole OwnRole(const UiNode& node) {
    if (const Accessible* a = node.Find<Accessible>(); a != nullptr && a->role != AccessibleRole::None) {
        return a->role;
    }
    if (node.Find<Button>() != nullptr) {
        return AccessibleRole::PushButton;
    }
    if (const Toggle* t = node.Find<Toggle>()) {
        return t->style == ToggleStyle::Switch ? AccessibleRole::ToggleButton : AccessibleRole::CheckBox;
    }
    if (node.Find<Slider>() != nullptr) {
        return AccessibleRole::Slider;
    }
    if (const TextLabel* text = node.Find<TextLabel>(); text != nullptr && !text->text.empty()) {
        return AccessibleRole::Label;
    }
    if (node.Find<GridLayout>() != nullptr) {
        return AccessibleRole::List;
    }
    return AccessibleRole::None;
}

// The visible texts under node, in tree order, one after the other.
void CollectText(const UiNode& node, std::string& out) {
    if (!node.ActiveSelf()) {
        return;
    }
    if (const Accessible* a = node.Find<Accessible>(); a != nullptr && a->role == AccessibleRole::Hidden) {
        return;
    }
    if (const TextLabel* text = node.Find<TextLabel>(); text != nullptr && !text->text.empty()) {
        // The separator goes only between texts, so "Play" followed by "again" gives "Play again".
        // Since out is carried along, this also holds across several calls on the same string.
        if (!out.empty()) {
            out += ' ';
        }
        out += text->text;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectText(node.Child(i), out);
    }
}

// "‹ Back" is read "Back": the chevron only draws the way.
std::string WithoutChevrons(std::string text) {
    // Each mark includes its space, so a chevron standing without one stays. Both find and size
    // count bytes, so a multi-byte chevron is erased whole.
    for (const std::string mark : {"\u2039 ", " \u203A"}) {
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.erase(at, mark.size());
        }
    }
    return text;
}

// Searches depth first, so a heading nested in an earlier child comes before a later direct child.
// BuildInto drops headings without a name, so an empty result means that there is none.
std::string FirstHeading(const AccessibleNode& node) {
    for (const AccessibleNode& child : node.children) {
        if (child.role == AccessibleRole::Heading) {
            return child.name;
        }
        if (std::string found = FirstHeading(child); !found.empty()) {
            return found;
        }
    }
    return "";
}

void BuildChildren(UiNode& node, std::vector<AccessibleNode>& out);

// Adds nothing for an inactive or hidden node, the children's objects for a node without a role,
// and otherwise one object. Hidden therefore removes the whole subtree, while None removes only
// its own level.
void BuildInto(UiNode& node, std::vector<AccessibleNode>& out) {
    if (!node.ActiveSelf()) {
        return;
    }
    const AccessibleRole role = OwnRole(node);
    if (role == AccessibleRole::Hidden) {
        return;
    }
    if (role == AccessibleRole::None) {
        BuildChildren(node, out);
        return;
    }
    AccessibleNode described = AccessibleTree::Describe(node);
    // A text that shows nothing yet (a caption filled in later) says nothing.
    if ((role == AccessibleRole::Label || role == AccessibleRole::Heading) && described.name.empty()) {
        return;
    }
    // Controls and texts end the walk here. Going on would let a button's caption come out twice,
    // once in the button's name and once as a label below it.
    if (!IsControl(node) && role != AccessibleRole::Label && role != AccessibleRole::Heading) {
        BuildChildren(node, described.children);
        // This has to follow BuildChildren, because FirstHeading searches the objects just built
        // and not the screen nodes.
        if (role == AccessibleRole::Panel && described.name.empty()) {
            described.name = FirstHeading(described);
        }
    }
    out.push_back(std::move(described));
}

void BuildChildren(UiNode& node, std::vector<AccessibleNode>& out) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        BuildInto(node.Child(i), out);
    }
}

// The returned pointer points into out, so the caller's string must outlive its use and start
// empty. A ticked, usable check box on screen without focus gives "focusable checked enabled
// showing".
const char* StateNames(const AccessibleNode& n, std::string& out) {
    const auto add = [&](bool on, const char* what) {
        if (on) {
            out += out.empty() ? "" : " ";
            out += what;
        }
    };
    add(n.focusable, "focusable");
    add(n.focused, "focused");
    add(n.checkable && n.checked, "checked");
    add(n.enabled, "enabled");
    add(n.showing, "showing");
    return out.c_str();
}

}  // namespace

// The name comes from the first source that applies: the Accessible's own name, then the nodes it
// is labelled by, then the texts under the node. Panels and lists skip the last one, or their name
// would recite their whole content.
AccessibleNode AccessibleTree::Describe(UiNode& node) {
    AccessibleNode n;
    n.node = &node;
    n.life = node.Life();
    n.role = OwnRole(node);
    const Accessible* a = node.Find<Accessible>();
    if (a != nullptr && !a->name.empty()) {
        n.name = a->name;
    } else if (a != nullptr && !a->labelledBy.empty()) {
        for (const UiNode* by : a->labelledBy) {
            CollectText(*by, n.name);
        }
    } else if (n.role != AccessibleRole::Panel && n.role != AccessibleRole::List) {
        CollectText(node, n.name);
        n.name = WithoutChevrons(n.name);
    }
    const bool control = IsControl(node);
    n.focusable = control;
    n.focused = control && Accessibility::Focus() == &node;
    // What is not a control always counts as enabled, since the interactable test is asked for
    // controls alone.
    n.enabled = !control || EventSystem::Interactable(node);
    if (const Toggle* t = node.Find<Toggle>()) {
        n.checkable = true;
        n.checked = t->IsOn();
    }
    if (const Slider* s = node.Find<Slider>()) {
        n.hasValue = true;
        n.value = s->Value();
        n.minValue = s->minValue;
        n.maxValue = s->maxValue;
    }
    const Rect seen = node.WorldRect().Intersect(node.ClipRect());
    // Describe may be called on any node, so the parents' active state is tested here and not
    // taken from the walk. One visible strip of a row is enough to be showing, while extents keep
    // the full, unclipped rect.
    n.showing = node.ActiveInHierarchy() && seen.w > 0 && seen.h > 0;
    n.extents = node.WorldRect();
    return n;
}

// The root is described directly instead of going through BuildInto, so there is a window object
// even when the root has no role or is inactive.
AccessibleNode AccessibleTree::Build(UiNode& root, const std::string& windowName) {
    AccessibleNode window = Describe(root);
    window.role = AccessibleRole::Panel;
    window.name = windowName;
    BuildChildren(root, window.children);
    return window;
}

std::vector<AccessibleNode> AccessibleTree::Under(UiNode& node) {
    std::vector<AccessibleNode> out;
    BuildInto(node, out);
    return out;
}

std::string AccessibleTree::RoleName(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::None:
        case AccessibleRole::Hidden:
            return "none";
        case AccessibleRole::Panel:
            return "panel";
        case AccessibleRole::PushButton:
            return "push button";
        case AccessibleRole::ToggleButton:
            return "toggle button";
        case AccessibleRole::CheckBox:
            return "check box";
        case AccessibleRole::Slider:
            return "slider";
        case AccessibleRole::Label:
            return "label";
        case AccessibleRole::Heading:
            return "heading";
        case AccessibleRole::List:
            return "list";
        case AccessibleRole::TableCell:
            return "table cell";
    }
    // Reached only by a value outside the listed roles. The switch has no default, so a compiler
    // can warn when a new role is not handled.
    return "none";
}

// Indents two spaces per level, so depth 2 starts after four. The depth must not be negative, as
// the cast to an unsigned size would make it huge.
void AccessibleTree::Dump(const AccessibleNode& tree, std::ostream& out, int depth) {
    std::string states;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << RoleName(tree.role) << " \"" << tree.name << "\" ["
        << StateNames(tree, states) << "]";
    if (tree.hasValue) {
        out << " value " << tree.value << " of " << tree.minValue << ".." << tree.maxValue;
    }
    out << '\n';
    for (const AccessibleNode& child : tree.children) {
        Dump(child, out, depth + 1);
    }
}

// Returning true means that the tap is queued, not that the control has reacted: the events are
// processed in App::Frame. Sliders are refused, as their value goes through SetValue.
bool AccessibleTree::Press(App& app, UiNode& node) {
    if (!IsControl(node) || node.Find<Slider>() != nullptr || !EventSystem::Interactable(node)) {
        return false;
    }
    // Scrolling needs up-to-date rects, and the centre taken below needs the rects after
    // scrolling, hence the second layout when something moved.
    app.LayoutNow();
    if (Layout::ScrollIntoView(node)) {
        app.LayoutNow();
    }
    const Vec2 p = node.WorldRect().Center();
    // The hit test must find this very control at its centre. If another control or a panel lies
    // over that point, the queued tap would land there instead.
    if (EventSystem::HitTest(app.Root(), p).control != &node) {
        return false;
    }
    app.Events().Queue({PointerEvent::Kind::Down, p, 0});
    app.Events().Queue({PointerEvent::Kind::Up, p, 0});
    return true;
}

// Acts at once, without waiting for a frame as Press does.
bool AccessibleTree::SetValue(UiNode& node, float value) {
    Slider* slider = node.Find<Slider>();
    if (slider == nullptr || !EventSystem::Interactable(node)) {
        return false;
    }
    slider->SetValue(value);
    return true;
}

}  // namespace plat
