/*
 * Turns anchors, pivot, offset and size into a rect within a parent's, y growing downwards, and
 * builds transforms for common placements.
 */
#include "platform/RectTransform.h"

namespace plat {

Rect RectTransform::Place(const Rect& parent) const {
    const float minX = parent.x + anchorMin.x * parent.w;
    const float minY = parent.y + anchorMin.y * parent.h;
    const float maxX = parent.x + anchorMax.x * parent.w;
    const float maxY = parent.y + anchorMax.y * parent.h;
    // sizeDelta is added to the span between the anchors: a full span of 400 with -40 gives 360,
    // while equal anchors leave sizeDelta as the size itself.
    const float w = sizeDelta.x + (maxX - minX);
    const float h = sizeDelta.y + (maxY - minY);
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {pivotX - pivot.x * w, pivotY - pivot.y * h, w, h};
}

// Solves the size formula of Place for sizeDelta. Where the anchors differ, the size holds only
// for a parent of these dimensions.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size, const Rect& parent) {
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.w;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.h;
    }
}

RectTransform RectTransform::Stretch(float left, float top, float right, float bottom) {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5F, 0.5F};
    t.sizeDelta = {-(left + right), -(top + bottom)};
    // Left 20 and right 60 in a width of 500 give a width of 420 centred at 250 - 20, so the edges
    // fall at 20 and 440.
    t.anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
    return t;
}

// The pivot keeps its default, and dx and dy run from the anchor point to that pivot.
RectTransform RectTransform::At(float ax, float ay, float w, float h, float dx, float dy) {
    RectTransform t;
    t.anchorMin = {ax, ay};
    t.anchorMax = {ax, ay};
    t.sizeDelta = {w, h};
    t.anchoredPosition = {dx, dy};
    return t;
}

RectTransform RectTransform::TopBand(float y, float h, float insetX) {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5F, 0};
    // The inset comes off both sides, and the middle pivot keeps the band centred.
    t.sizeDelta = {-2 * insetX, h};
    t.anchoredPosition = {0, y};
    return t;
}

RectTransform RectTransform::Box(float x, float y, float w, float h) {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    // A top-left pivot makes x and y the box's corner.
    t.pivot = {0, 0};
    t.sizeDelta = {w, h};
    t.anchoredPosition = {x, y};
    return t;
}

}  // namespace plat
