#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "platform/Geometry.h"
#include "platform/Services.h"

namespace plat {

class UiNode;

struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    Vec2 pos;
    float wheel = 0;
};

// What lies under a point: the top-most node that catches taps, and the
// control (button, toggle, slider) that would receive the tap, if any.
struct Hit {
    UiNode* target = nullptr;
    UiNode* control = nullptr;
};

// Turns pointer events into clicks, toggle flips, slider drags and scrolling,
// as a finger or a mouse would: press and release on the same control is a click.
class EventSystem {
public:
    void Queue(const PointerEvent& event) { pending_.push_back(event); }
    void PressKey(Key key) { keysNext_.insert(key); }
    // Makes the queued keys the keys that went down in this frame.
    void BeginFrame();
    void Process(UiNode& root);
    void EndFrame() { keysNow_.clear(); }
    // Whether a finger or the mouse went down in this frame.
    [[nodiscard]] bool Tapped() const { return tapped_; }
    [[nodiscard]] bool KeyWentDown(Key key) const { return keysNow_.count(key) != 0; }
    [[nodiscard]] bool AnyKeyWentDown() const { return !keysNow_.empty(); }
    // A key press acts once: the control it pressed takes it, and for the rest of
    // the frame the key reads as not pressed. False when it was not down.
    bool TakeKey(Key key) { return keysNow_.erase(key) != 0; }

    // Top-most tap target and its control at p, over the last layout pass.
    static Hit HitTest(UiNode& root, Vec2 p);
    // The control a node belongs to: itself or the nearest ancestor with a button, toggle or slider.
    static UiNode* ControlOf(UiNode* node);
    // Interactable and on an active branch.
    static bool Interactable(const UiNode& control);

private:
    void Down(UiNode& root, Vec2 p);
    void Move(UiNode& root, Vec2 p);
    void Up(UiNode& root, Vec2 p);
    void Wheel(UiNode& root, Vec2 p, float amount);
    void Release();

    std::deque<PointerEvent> pending_;
    std::set<Key> keysNext_;
    std::set<Key> keysNow_;
    UiNode* pressed_ = nullptr;
    std::weak_ptr<void> pressedLife_;
    UiNode* scrolling_ = nullptr;
    std::weak_ptr<void> scrollingLife_;
    UiNode* hovered_ = nullptr;
    std::weak_ptr<void> hoveredLife_;
    Vec2 downPos_;
    float scrollStartOffset_ = 0;
    bool dragging_ = false;
    bool tapped_ = false;
};

}  // namespace plat
