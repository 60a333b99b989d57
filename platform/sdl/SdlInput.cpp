/*
 * Turns SDL's mouse, touch, keyboard and quit events into queued pointer events, key presses and a
 * quit request. SetScreen stores the scales and the letterbox by which Handle maps positions to
 * reference units, so it has to be called again when the window or its output changes. Between
 * events the class remembers whether the left button is down, where the mouse was last, and which
 * finger it follows.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace plat::sdl {
namespace {

// The desktop keyboard's shortcut keys; the keypad's digits and Enter count as the main ones.
std::optional<Key> Shortcut(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_n:
            return Key::N;
        case SDLK_r:
            return Key::R;
        case SDLK_F1:
        // Layouts that report "?" as a key of its own end here; Shift with the slash key is
        // handled in HandleKey.
        case SDLK_QUESTION:
            return Key::Help;
        default:
            break;
    }
    // SDLK_3 lies 2 after SDLK_1 and so gives the key 2 after Digit1; the nine digit keys must
    // stay consecutive in Key. Zero gives no key.
    if (code >= SDLK_1 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_1));
    }
    // The keypad has a range of its own; its zero comes after the 9 in SDL's numbering and falls
    // outside.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    }
    return std::nullopt;
}

}  // namespace

void SdlInput::SetScreen(const Letterbox& box, int windowW, int windowH, int outputW, int outputH) {
    box_ = box;
    // At least 1, so that a window without size neither divides by zero nor gives a scale of zero.
    outputW_ = static_cast<float>(std::max(outputW, 1));
    outputH_ = static_cast<float>(std::max(outputH, 1));
    // A window 800 points wide with 1600 pixels of output gives 2, so a mouse at 100 points is at
    // pixel 200.
    pointToPixelX_ = outputW_ / static_cast<float>(std::max(windowW, 1));
    pointToPixelY_ = outputH_ / static_cast<float>(std::max(windowH, 1));
}

Vec2 SdlInput::FromWindow(float x, float y) const {
    return box_.ToReference(x * pointToPixelX_, y * pointToPixelY_);
}

Vec2 SdlInput::FromFinger(float x, float y) const {
    // SDL gives finger positions as fractions of the window: 0.5 on an output 1600 wide is pixel
    // 800.
    return box_.ToReference(x * outputW_, y * outputH_);
}

void SdlInput::Handle(const SDL_Event& e, EventSystem& events, Services& services) {
    using Kind = PointerEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            services.Quit();
            break;
        case SDL_KEYDOWN:
            HandleKey(e.key, events);
            break;
        // Mouse events that SDL makes up from touches are skipped: the finger events carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                lastMouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                events.Queue({Kind::Down, lastMouse_, 0});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was queued, so the event system gets no Up
            // without its Down.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                lastMouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                events.Queue({Kind::Up, lastMouse_, 0});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                // Kept without a button down too, because the wheel events below take their
                // position from here.
                lastMouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                events.Queue({Kind::Move, lastMouse_, 0});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports the opposite sign; turning it back gives one direction
                // for both settings.
                const float amount = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                events.Queue({Kind::Wheel, lastMouse_, amount});
            }
            break;
        case SDL_FINGERDOWN:
            // Touches that SDL makes up from the mouse are skipped, and so is a second finger
            // while one is followed.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !finger_) {
                finger_ = e.tfinger.fingerId;
                events.Queue({Kind::Down, FromFinger(e.tfinger.x, e.tfinger.y), 0});
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ && *finger_ == e.tfinger.fingerId) {
                events.Queue({Kind::Move, FromFinger(e.tfinger.x, e.tfinger.y), 0});
            }
            break;
        case SDL_FINGERUP:
            if (finger_ && *finger_ == e.tfinger.fingerId) {
                // The next finger to go down is followed. One that was already resting on the
                // screen stays ignored until it lifts and touches again.
                finger_.reset();
                events.Queue({Kind::Up, FromFinger(e.tfinger.x, e.tfinger.y), 0});
            }
            break;
        default:
            break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, EventSystem& events) {
    // Holding a key down makes SDL repeat it; the repeats are dropped, so one press counts once.
    if (key.repeat != 0) {
        return;
    }
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            events.PressKey(Key::Back);
            break;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            events.PressKey(Key::Menu);
            break;
        case SDLK_TAB:
            // KMOD_SHIFT covers both Shift keys, hence the test for any of its bits.
            events.PressKey((key.keysym.mod & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab);
            break;
        case SDLK_SLASH:
            // "?" on most layouts.
            if ((key.keysym.mod & KMOD_SHIFT) != 0) {
                events.PressKey(Key::Help);
            }
            break;
        default:
            if (const std::optional<Key> shortcut = Shortcut(key.keysym.sym)) {
                events.PressKey(*shortcut);
            }
            break;
    }
}

}  // namespace plat::sdl
