#pragma once

#include <SDL.h>

#include <optional>

#include "platform/EventSystem.h"
#include "platform/Services.h"
#include "platform/sdl/Letterbox.h"

namespace plat::sdl {

// Turns SDL events into the pointer events and keys of the event system, in
// reference units: mouse and one finger both tap, drag and scroll; Escape and
// the Android back key are back, the menu and application keys are menu, Space,
// Enter, the arrows and the digits 1 to 9 (main row or keypad) are the shortcut keys;
// closing the window quits.
class SdlInput {
public:
    // The window's size in points (mouse positions) and its output in pixels (drawing).
    void SetScreen(const Letterbox& box, int windowW, int windowH, int outputW, int outputH);
    void Handle(const SDL_Event& e, EventSystem& events, Services& services);

private:
    [[nodiscard]] Vec2 FromWindow(float x, float y) const;
    [[nodiscard]] Vec2 FromFinger(float x, float y) const;
    void HandleKey(const SDL_KeyboardEvent& key, EventSystem& events);

    Letterbox box_;
    float pointToPixelX_ = 1;
    float pointToPixelY_ = 1;
    float outputW_ = 1;
    float outputH_ = 1;
    // Only the first finger down is followed until it lifts.
    std::optional<SDL_FingerID> finger_;
    bool mouseDown_ = false;
    Vec2 lastMouse_;
};

}  // namespace plat::sdl
