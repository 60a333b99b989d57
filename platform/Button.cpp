/*
 * Runs a button's click listeners and picks its tint, where disabled wins over pressed and pressed
 * over hovered.
 */
#include "platform/Button.h"

namespace plat {

void Button::Click() const {
    onClick.Invoke(&Node(), "onClick");
}

Color Button::CurrentTint() const {
    Color c = colors.normal;
    if (!interactable) {
        c = colors.disabled;
    } else if (pressedDown) {
        c = colors.pressed;
    } else if (hovered) {
        c = colors.highlighted;
    }
    // Alpha is left out, so the multiplier changes brightness but not opacity.
    return {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a};
}

}  // namespace plat
