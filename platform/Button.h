#pragma once

#include "platform/Geometry.h"
#include "platform/Listeners.h"
#include "platform/Widget.h"

namespace plat {

// A clickable control. Its Image (on the same node) is tinted by the colour of its state.
class Button : public Widget {
public:
    bool interactable = true;
    ColorBlock colors;
    Listeners<> onClick;

    // What input does on a press and release over the button.
    void Click() const;
    // The tint for the current state (disabled, pressed, highlighted or normal).
    [[nodiscard]] Color CurrentTint() const;

    // Runtime state kept by the event system.
    bool hovered = false;
    bool pressedDown = false;
};

}  // namespace plat
