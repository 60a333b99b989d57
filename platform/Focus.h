#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace plat {

class EventSystem;
class UiNode;

// The keyboard focus of the screen: the one place that knows which control the
// keys act on. Tab and Shift+Tab walk the controls of the panel in front in
// reading order; the arrows move to the nearest control in their direction (on a
// slider, left and right change its value); Enter and Space press the focused
// control. A control takes the focus only where a tap would reach it (shown,
// not covered, interactable), and a key it acts on is taken, so no other control
// sees it. A script that gives a control keys of its own (the exam's question
// ring) takes the focus from here and hides it, and its keys come to it.
class Focus {
public:
    using Listener = std::function<void(UiNode*)>;

    // The focused control, or null (none, or it is gone).
    [[nodiscard]] UiNode* Focused() const;
    // Whether the focus is to be drawn: the keyboard has moved it since the last
    // tap, and the control still shows.
    [[nodiscard]] bool Shown() const;
    // Focuses a control (null clears) and shows the focus; listeners hear of a change.
    void Set(UiNode* control);
    // A tap: the focus stays where it is but is no longer drawn, and the keyboard is out of use.
    void Hide() {
        shown_ = false;
        keyboard_ = false;
    }
    // A script takes over the keys of the focused control and draws it itself (the
    // exam's question ring): no longer drawn here; the keyboard stays in use.
    void Yield() { shown_ = false; }
    // A key went down: the keyboard is in use (until the next tap).
    void UseKeyboard() { keyboard_ = true; }
    [[nodiscard]] bool KeyboardInUse() const { return keyboard_; }

    // Called with the new focused control (or null) on every change. Returns an id for Remove.
    std::size_t OnChange(Listener listener);
    void Remove(std::size_t id);

    // Before the frame's scripts: Tab and Shift+Tab, and while the focus shows,
    // Enter, Space and the arrows. Otherwise those are the panel's shortcuts.
    void HandleKeys(UiNode& root, EventSystem& events);
    // After the scripts: an arrow no shortcut took shows the focus on the first control.
    void HandleArrows(UiNode& root, EventSystem& events);

    // The controls a tap can reach now, in reading order (rows top to bottom, each left to right).
    [[nodiscard]] static std::vector<UiNode*> Order(UiNode& root);
    // Presses a control as a tap on it would: a button clicks, a toggle flips. False when it cannot take a tap.
    static bool Press(UiNode& root, UiNode& control);

private:
    void Step(UiNode& root, int direction);
    void Arrow(UiNode& root, Vec2 direction);
    void Bring(UiNode& root, UiNode& control);

    UiNode* focused_ = nullptr;
    std::weak_ptr<void> life_;
    bool shown_ = false;
    bool keyboard_ = false;
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t nextId_ = 0;
};

}  // namespace plat
