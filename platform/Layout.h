#pragma once

#include "platform/Geometry.h"

namespace plat {

class UiNode;

// Places every active node: applies layout groups to their active children,
// then computes each node's screen rect and the clip it is drawn in.
class Layout {
public:
    static void Apply(UiNode& root, const Rect& screen);
    // Height of a scroll view's content as laid out.
    static float ContentHeight(const UiNode& scrollView);
    // Scrolls the scroll views around the node, innermost first, as little as shows
    // the whole node (its top when it is taller than the view), from the last layout.
    // True when a view moved; the tree needs laying out again before it is drawn or hit.
    static bool ScrollIntoView(const UiNode& node);
};

}  // namespace plat
