/*
 * Walks the node tree from the root down and stores a screen rect and a clip in the nodes it
 * places. Place lets an Arrangement act first, computes the node's rect from its parent's, has a
 * grid or vertical group write the children's rects, refits the node's height if asked, and then
 * calls PlaceChildren, which calls Place for each active child. A parent's rect is thus settled
 * before its children read it. ScrollIntoView and ContentHeight only read the stored world rects,
 * so they need an earlier Apply.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Guard.h"
#include "platform/TextLabel.h"
#include "platform/TextMeasure.h"
#include "platform/UiNode.h"

namespace plat {
namespace {

std::vector<UiNode*> ActiveChildren(const UiNode& node) {
    std::vector<UiNode*> out;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        UiNode& c = node.Child(i);
        if (c.ActiveSelf()) {
            out.push_back(&c);
        }
    }
    return out;
}

// With anchors and pivot all at 0, x and y are the child's top-left corner measured from the
// parent's, y growing downwards.
void PlaceTopLeft(UiNode& child, float x, float y, float w, float h) {
    child.rect.anchorMin = {0, 0};
    child.rect.anchorMax = {0, 0};
    child.rect.pivot = {0, 0};
    child.rect.anchoredPosition = {x, y};
    child.rect.sizeDelta = {w, h};
}

// Sets a node's height to content height, for top-anchored content of a scroll view.
void FitHeight(UiNode& node, float height, const Rect& parentRect) {
    node.rect.SetSizeWithCurrentAnchors(Axis::Vertical, height, parentRect);
}

float ArrangeGrid(const GridLayout& grid, const std::vector<UiNode*>& children, const Rect& own) {
    // At least one column, because the count is a divisor below.
    const int columns = std::max(1, grid.columns);
    const float inner = own.w - grid.padding.left - grid.padding.right;
    // A grid with fewer children than columns is only as wide as they are, so a
    // short single row sits in the middle too.
    const int used = std::max(1, std::min(columns, static_cast<int>(children.size())));
    const float rowWidth = static_cast<float>(used) * grid.cellSize.x + static_cast<float>(used - 1) * grid.spacing.x;
    // Three cells of 100 spaced by 10 make a rowWidth of 320, so in an inner width of 400 they
    // start 40 after the left padding. A row wider than the inner width starts at the padding. An
    // incomplete last row below full ones keeps the same start, so its cells line up with the
    // columns above.
    const float startX = grid.padding.left + (grid.centerRows ? std::max(0.0F, (inner - rowWidth) / 2) : 0.0F);
    for (std::size_t k = 0; k < children.size(); ++k) {
        const std::size_t rowIndex = k / static_cast<std::size_t>(columns);
        const auto col = static_cast<float>(k % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(rowIndex);
        PlaceTopLeft(*children[k], startX + col * (grid.cellSize.x + grid.spacing.x),
                     grid.padding.top + row * (grid.cellSize.y + grid.spacing.y), grid.cellSize.x, grid.cellSize.y);
    }
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const std::size_t rows =
        (children.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    const float content =
        rows == 0 ? 0.0F : static_cast<float>(rows) * grid.cellSize.y + static_cast<float>(rows - 1) * grid.spacing.y;
    return grid.padding.top + content + grid.padding.bottom;
}

// The height a node needs so that its text, and the texts of the children that
// stretch with it, show whole at the chosen text size, wrapped at their widths.
float TextHeight(const UiNode& node, float width) {
    float need = 0;
    if (const TextLabel* label = node.Find<TextLabel>()) {
        need = TextMeasure::Height(*label, width);
    }
    for (const UiNode* child : ActiveChildren(node)) {
        const RectTransform& r = child->rect;
        // Only a child anchored to both the top and the bottom grows with the node; a taller node
        // would not help the text of another.
        if (r.anchorMin.y != 0 || r.anchorMax.y != 1) {
            continue;
        }
        const float inner = TextHeight(*child, width * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x);
        if (inner > 0) {
            // The child is as tall as the node plus sizeDelta.y, so the node needs the text height
            // minus that: a text of 60 with sizeDelta.y of -20 asks for 80.
            need = std::max(need, inner - r.sizeDelta.y);
        }
    }
    return need;
}

// A child's authored height, given back once the layout has placed it taller.
struct Authored {
    UiNode* node;
    float height;
};

// Each child is as tall as authored, or taller where its text needs it.
float ArrangeVertical(const VerticalLayout& layout, const std::vector<UiNode*>& children, const Rect& own,
                      std::vector<Authored>& grown) {
    float y = layout.padding.top;
    bool first = true;
    for (UiNode* child : children) {
        if (!first) {
            y += layout.spacing;
        }
        first = false;
        // Both branches below put the two vertical anchors at 0, so sizeDelta.y is the child's
        // whole height.
        float h = child->rect.sizeDelta.y;
        if (TextMeasure::Installed()) {
            const float width =
                layout.controlWidth ? own.w - layout.padding.left - layout.padding.right : child->rect.sizeDelta.x;
            const float need = TextHeight(*child, width);
            if (need > h) {
                // Remembered so that Place can put it back; otherwise the next layout would take
                // the grown height for the authored one, and the child could not shrink when its
                // text does.
                grown.push_back({child, h});
                h = need;
            }
        }
        if (layout.controlWidth) {
            child->rect.anchorMin = {0, 0};
            child->rect.anchorMax = {1, 0};
            child->rect.pivot = {0.5F, 0};
            // With padding 30 left and 10 right in a width of 400, the child is 360 wide and
            // centred at 200 + 10, so it spans 30 to 390.
            child->rect.sizeDelta = {-(layout.padding.left + layout.padding.right), h};
            child->rect.anchoredPosition = {(layout.padding.left - layout.padding.right) / 2, y};
        } else {
            // Horizontal anchors, pivot and width stay as authored here; only the vertical
            // placement is taken over.
            child->rect.anchorMin.y = 0;
            child->rect.anchorMax.y = 0;
            child->rect.pivot.y = 0;
            child->rect.anchoredPosition.y = y;
        }
        y += h;
    }
    return y + layout.padding.bottom;
}

void Place(UiNode& node, const Rect& parentRect, const Rect& clip, float shiftY, const Rect& frame);

void PlaceChildren(UiNode& node, const Rect& own, const Rect& clip, const Rect& frame) {
    const auto children = ActiveChildren(node);
    const ScrollView* scroll = node.Find<ScrollView>();
    const Rect childClip = scroll != nullptr ? clip.Intersect(own) : clip;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Only child 0 moves with the offset; further children keep their place in the view and
        // share its clip. The test is by address because the list omits inactive children, so its
        // first entry need not be child 0.
        const float shift = (scroll != nullptr && children[i] == &node.Child(0)) ? -scroll->offset : 0.0F;
        Place(*children[i], own, childClip, shift, frame);
    }
}

void Place(UiNode& node, const Rect& parentRect, const Rect& clip, float shiftY, const Rect& frame) {
    // Runs before the node's rect and its child list are read, so what it changes counts in this
    // same pass. If it throws, the layout goes on with the state it left.
    if (Arrangement* arrangement = node.Find<Arrangement>()) {
        Guard(&node, "Arrange", [&] { arrangement->Apply(frame); });
    }
    Rect own = node.rect.Place(parentRect);
    const auto children = ActiveChildren(node);
    std::vector<Authored> grown;
    // A negative value means the node keeps its own height.
    float content = -1;
    if (const GridLayout* grid = node.Find<GridLayout>()) {
        content = ArrangeGrid(*grid, children, own);
        if (!grid->fitHeight) {
            content = -1;
        }
    } else if (const VerticalLayout* vertical = node.Find<VerticalLayout>()) {
        content = ArrangeVertical(*vertical, children, own, grown);
        if (!vertical->fitHeight) {
            content = -1;
        }
    }
    if (content >= 0) {
        FitHeight(node, content, parentRect);
        // The new height can also move the top edge, depending on the pivot, so the rect is
        // computed again. The children's rects written above still hold, since they hang from the
        // top and the width has not changed.
        own = node.rect.Place(parentRect);
    }
    // The scroll shift goes into the world rect only, leaving the node's anchoredPosition alone.
    // It comes after the refit, which would have overwritten it.
    own.y += shiftY;
    node.SetWorldRect(own, clip);
    PlaceChildren(node, own, clip, frame);
    if (ScrollView* scroll = node.Find<ScrollView>(); scroll != nullptr && node.ChildCount() > 0) {
        // Keep the offset inside the content as laid out now (a fitted content has
        // just taken its height); where that moved it, the content goes again.
        const float before = scroll->offset;
        // A step of 0 only clamps: with content of 300 in a view of 200, an offset of 180 becomes
        // 100.
        scroll->ScrollBy(0, node.Child(0).WorldRect().h, own.h);
        if (scroll->offset != before) {
            PlaceChildren(node, own, clip, frame);
        }
    }
    // Has to wait until the children are placed, including a second pass after a clamp, because
    // both passes read the grown heights.
    for (const Authored& a : grown) {
        a.node->rect.sizeDelta.y = a.height;
    }
}

}  // namespace

void Layout::Apply(UiNode& root, const Rect& screen) {
    // The root takes the screen as its rect without going through Place, so its own RectTransform
    // is not consulted.
    root.SetWorldRect(screen, screen);
    PlaceChildren(root, screen, screen, screen);
}

bool Layout::ScrollIntoView(const UiNode& node) {
    bool moved = false;
    Rect r = node.WorldRect();
    for (UiNode* view = node.Parent(); view != nullptr; view = view->Parent()) {
        ScrollView* scroll = view->Find<ScrollView>();
        if (scroll == nullptr || view->ChildCount() == 0) {
            continue;
        }
        Rect frame = view->WorldRect();
        frame.h -= scroll->bottomInset;
        float dy = 0;
        // In a view from 0 to 400 with a bottomInset of 50, a node spanning 330 to 380 takes the
        // second branch and gives dy = 380 - 350 = 30. A node that fits already leaves dy at 0.
        if (r.y < frame.y || r.h > frame.h) {
            dy = r.y - frame.y;
        } else if (r.y + r.h > frame.y + frame.h) {
            dy = r.y + r.h - (frame.y + frame.h);
        }
        const float before = scroll->offset;
        // The full view height is passed, without bottomInset, so the offset is clamped to the
        // same range as in Place. The clamp may allow less than dy, which is why the real shift is
        // measured from the offset.
        scroll->ScrollBy(dy, ContentHeight(*view), view->WorldRect().h);
        const float shift = scroll->offset - before;
        moved = moved || shift != 0;
        // Seen from the next view out, the node has moved with this one's content.
        r.y -= shift;
    }
    return moved;
}

float Layout::ContentHeight(const UiNode& scrollView) {
    if (scrollView.ChildCount() == 0) {
        return 0;
    }
    return scrollView.Child(0).WorldRect().h;
}

}  // namespace plat
