#pragma once

#include "platform/Geometry.h"
#include "platform/Widget.h"

namespace plat {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Places the node's active children in a grid of fixed cells, row by row, left
// to right; inactive children take no cell. With fitHeight the node's own height
// follows the rows it holds (for scrolling content).
class GridLayout : public Widget {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    int columns = 1;
    bool centerRows = true;
    bool fitHeight = false;
};

// Stacks the node's active children from the top, each with its own height,
// stretched to the node's width when controlWidth is set.
class VerticalLayout : public Widget {
public:
    float spacing = 0;
    Padding padding;
    bool controlWidth = true;
    bool fitHeight = false;
};

// A viewport whose child 0 is content taller than it: the wheel and a drag scroll it.
class ScrollView : public Widget {
public:
    float offset = 0;
    // The foot of the view that a footer drawn over it hides: a control scrolled
    // into view stops above it.
    float bottomInset = 0;
    // The bar at the right edge that shows a list scrolls, where its content is taller than the view.
    Color barColor{0.33F, 0.38F, 0.37F, 0.75F};
    static constexpr float kBarWidth = 10;
    static constexpr float kBarInset = 4;
    static constexpr float kBarMinLength = 48;
    void ScrollBy(float dy, float contentHeight, float viewportHeight);
    // Where the bar's thumb lies in a view of that rect over content of that height:
    // just right of the view where `room` (what may be drawn in) holds it, else
    // inside its right edge; an empty rect when everything shows.
    [[nodiscard]] Rect Thumb(const Rect& view, float contentHeight, const Rect& room) const;
};

}  // namespace plat
