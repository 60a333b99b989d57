#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/LayoutGroups.h"
#include "platform/RectTransform.h"
#include "platform/Widget.h"

namespace plat {

class UiNode;

// How a panel is laid out in a landscape frame. The builder authors the
// portrait rects; `landscape` moves what it places through Change(), which
// keeps each node's portrait rect, grid, column and text size the first time,
// so a tall frame puts them back. The same nodes serve both layouts: only
// rects and sizes change, never the tree, its names or its state. `portrait`
// and `landscape` also set what follows the panel's state (a height the check
// changes). Each layout keeps its own scroll offsets. Layout calls Apply before
// it places the node.
class Arrangement : public Widget {
public:
    using Step = std::function<void(Arrangement& arrangement, UiNode& node, const Rect& frame)>;
    Step landscape;
    Step portrait;

    Arrangement() = default;
    // A copy arranges the same way but keeps nothing of the original's nodes.
    Arrangement(const Arrangement& other) : Widget(other), landscape(other.landscape), portrait(other.portrait) {}
    Arrangement& operator=(const Arrangement& other);
    Arrangement(Arrangement&&) = delete;
    Arrangement& operator=(Arrangement&&) = delete;
    ~Arrangement() override = default;

    // The node, its portrait state kept; changes go straight to it.
    UiNode& Change(UiNode& node);
    // The first node of that name under the arranged one (MissingError when none).
    UiNode& Change(std::string_view name);
    // Lays the node out for the frame when it differs from the last one.
    void Apply(const Rect& frame);
    [[nodiscard]] bool LandscapeNow() const { return landscapeNow_; }

private:
    struct Kept {
        UiNode* node = nullptr;
        RectTransform rect;
        std::optional<GridLayout> grid;
        std::optional<VerticalLayout> column;
        std::optional<float> fontSize;
    };
    void Restore();
    // The scroll views' offsets in the layout being left, and back in the one coming.
    void KeepScrolls(bool wide);
    void RestoreScrolls(bool wide);

    std::vector<Kept> kept_;
    std::vector<std::pair<const UiNode*, float>> scrolls_[2];
    std::optional<Rect> applied_;
    bool landscapeNow_ = false;
};

}  // namespace plat
