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
// While the content is taller than the view, a bar at its right edge shows that it
// scrolls and how far.
class ScrollView : public Widget {
public:
    float offset = 0;
    // A list or grid is one stop for Tab, the arrows move inside; a panel's content
    // that scrolls is not: Tab visits its controls one by one. Either way the
    // focused control is scrolled into sight.
    bool oneTabStop = true;
    // The bar at the right edge that shows a list scrolls, where its content is taller than the view.
    Color indicatorColor{133 / 255.0F, 124 / 255.0F, 112 / 255.0F, 1};
    // The bar's width, its gap to the view's right edge and its least length, in reference units.
    static constexpr float kIndicatorWidth = 12;
    static constexpr float kIndicatorGap = 6;
    static constexpr float kIndicatorMinLength = 48;
    // The foot of the view that a footer drawn over it hides: a control scrolled
    // into view stops above it.
    float bottomInset = 0;
    void ScrollBy(float dy, float contentHeight, float viewportHeight);
    // Where the bar's thumb lies in a view of that rect over content of that height:
    // just right of the view where `room` (what may be drawn in) holds it, else
    // inside its right edge, along the part of the view above bottomInset; an
    // empty rect when everything shows.
    [[nodiscard]] Rect Thumb(const Rect& view, float contentHeight, const Rect& room) const;
};

}  // namespace plat
