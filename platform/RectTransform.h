#pragma once

#include "platform/Geometry.h"

namespace plat {

enum class Axis { Horizontal, Vertical };

// Where a node sits inside its parent. Anchors are fractions of the parent rect
// (0,0 top left; 1,1 bottom right). The node's size is sizeDelta plus the span
// between its anchors; anchoredPosition moves its pivot away from the anchor point.
struct RectTransform {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    [[nodiscard]] Rect Place(const Rect& parent) const;

    // Makes the size along axis equal to size for the given parent, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size, const Rect& parent);

    // Stretches over the whole parent, with optional insets (left, top, right, bottom).
    static RectTransform Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed-size box at a point of the parent given as fractions (0..1), pivot at its centre.
    static RectTransform At(float ax, float ay, float w, float h, float dx = 0, float dy = 0);
    // Full width of the parent, fixed height, top edge at y from the parent's top.
    static RectTransform TopBand(float y, float h, float insetX = 0);
    // A box of w x h whose top left corner is at (x, y) from the parent's top left.
    static RectTransform Box(float x, float y, float w, float h);
    bool operator==(const RectTransform&) const = default;
};

}  // namespace plat
