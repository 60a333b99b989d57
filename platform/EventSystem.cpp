/*
 * Drains queued pointer events in arrival order and turns them into state changes on the widgets
 * of a node tree. A press records the control and the scroll view under it, later moves drag that
 * slider or scroll that view, and the release decides whether it was a click. Node pointers kept
 * between events are paired with a life token and read through Alive, because nodes can disappear
 * in between. BeginFrame has to come before Process in a frame, since it clears the tapped flag
 * that a press sets.
 */
#include "platform/EventSystem.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/UiNode.h"

namespace plat {
namespace {

// A finger that moves this far is scrolling, not tapping.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 90;

bool CatchesTaps(const UiNode& node) {
    if (node.Find<Button>() != nullptr || node.Find<Toggle>() != nullptr || node.Find<Slider>() != nullptr) {
        return true;
    }
    if (const Image* image = node.Find<Image>(); image != nullptr && image->raycastTarget) {
        return true;
    }
    if (const RawImage* raw = node.Find<RawImage>(); raw != nullptr && raw->raycastTarget) {
        return true;
    }
    const TextLabel* text = node.Find<TextLabel>();
    return text != nullptr && text->raycastTarget;
}

// Visits parents before children and siblings in order, overwriting the hit each time, so the last
// match, the one on top, wins. An inactive node hides its whole subtree, but a node that misses
// the point does not: a child may lie outside its parent's rect.
void Collect(UiNode& node, Vec2 p, Hit& hit) {
    if (!node.ActiveSelf()) {
        return;
    }
    if (node.ClipRect().Contains(p) && node.WorldRect().Contains(p) && CatchesTaps(node)) {
        hit.target = &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Collect(node.Child(i), p, hit);
    }
}

UiNode* ScrollViewOf(UiNode* node) {
    for (UiNode* n = node; n != nullptr; n = n->Parent()) {
        if (n->Find<ScrollView>() != nullptr) {
            return n;
        }
    }
    return nullptr;
}

// An expired token means the node is gone, so the raw pointer must not be dereferenced.
UiNode* Alive(UiNode* node, const std::weak_ptr<void>& life) {
    return life.expired() ? nullptr : node;
}

}  // namespace

Hit EventSystem::HitTest(UiNode& root, Vec2 p) {
    Hit hit;
    Collect(root, p, hit);
    hit.control = ControlOf(hit.target);
    return hit;
}

UiNode* EventSystem::ControlOf(UiNode* node) {
    for (UiNode* n = node; n != nullptr; n = n->Parent()) {
        if (n->Find<Button>() != nullptr || n->Find<Toggle>() != nullptr || n->Find<Slider>() != nullptr) {
            return n;
        }
    }
    return nullptr;
}

bool EventSystem::Interactable(const UiNode& control) {
    if (!control.ActiveInHierarchy()) {
        return false;
    }
    // The first widget found decides: on a node with both a button and a slider, only the button's
    // flag counts.
    if (const Button* b = control.Find<Button>()) {
        return b->interactable;
    }
    if (const Toggle* t = control.Find<Toggle>()) {
        return t->interactable;
    }
    if (const Slider* s = control.Find<Slider>()) {
        return s->interactable;
    }
    return false;
}

void EventSystem::BeginFrame() {
    // Keys pressed from here on wait in keysNext_ for the following frame.
    keysNow_ = keysNext_;
    keysNext_.clear();
    tapped_ = false;
}

void EventSystem::Process(UiNode& root) {
    while (!pending_.empty()) {
        // Copied and popped before handling, so events queued by a click handler are safely picked
        // up by this same loop.
        const PointerEvent e = pending_.front();
        pending_.pop_front();
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                Down(root, e.pos);
                break;
            case PointerEvent::Kind::Move:
                Move(root, e.pos);
                break;
            case PointerEvent::Kind::Up:
                Up(root, e.pos);
                break;
            case PointerEvent::Kind::Wheel:
                Wheel(root, e.pos, e.wheel);
                break;
        }
    }
}

void EventSystem::Down(UiNode& root, Vec2 p) {
    // A second press without a release in between drops the earlier one first.
    Release();
    tapped_ = true;
    const Hit hit = HitTest(root, p);
    downPos_ = p;
    dragging_ = false;
    // Recorded even when no control is hit, so dragging a list's background scrolls it too.
    scrolling_ = ScrollViewOf(hit.target);
    scrollingLife_ = scrolling_ != nullptr ? scrolling_->Life() : std::weak_ptr<void>();
    if (scrolling_ != nullptr) {
        scrollStartOffset_ = scrolling_->Get<ScrollView>().offset;
    }
    if (hit.control == nullptr || !Interactable(*hit.control)) {
        return;
    }
    pressed_ = hit.control;
    pressedLife_ = pressed_->Life();
    if (Button* b = pressed_->Find<Button>()) {
        b->pressedDown = true;
    }
    // A slider jumps to the pressed position at once, without waiting for a move.
    if (Slider* s = pressed_->Find<Slider>(); s != nullptr && pressed_->Find<Button>() == nullptr) {
        s->SetValue(s->ValueAt(pressed_->WorldRect(), p.x));
    }
}

void EventSystem::Move(UiNode& root, Vec2 p) {
    // Hover follows a mouse pointer.
    const Hit hit = HitTest(root, p);
    if (UiNode* old = Alive(hovered_, hoveredLife_); old != nullptr && old != hit.control) {
        if (Button* b = old->Find<Button>()) {
            b->hovered = false;
        }
    }
    hovered_ = hit.control;
    hoveredLife_ = hovered_ != nullptr ? hovered_->Life() : std::weak_ptr<void>();
    if (hovered_ != nullptr) {
        if (Button* b = hovered_->Find<Button>()) {
            b->hovered = true;
        }
    }

    UiNode* pressed = Alive(pressed_, pressedLife_);
    // A held slider takes every move, so the list around it does not scroll.
    if (pressed != nullptr && pressed->Find<Slider>() != nullptr) {
        Slider& s = pressed->Get<Slider>();
        s.SetValue(s.ValueAt(pressed->WorldRect(), p.x));
        return;
    }
    UiNode* scroll = Alive(scrolling_, scrollingLife_);
    if (scroll == nullptr) {
        return;
    }
    // Only vertical travel counts: from y 100, 124 is still a tap and 125 starts a drag, which
    // cancels the press so that the release clicks nothing.
    if (!dragging_ && std::fabs(p.y - downPos_.y) > kDragThreshold) {
        dragging_ = true;
        if (pressed != nullptr) {
            if (Button* b = pressed->Find<Button>()) {
                b->pressedDown = false;
            }
        }
        pressed_ = nullptr;
    }
    if (dragging_) {
        ScrollView& view = scroll->Get<ScrollView>();
        // Restarts from the offset at the press and applies the total distance, so moves do not
        // add up: pressed at 500 and now at 440, it scrolls by 60.
        view.offset = scrollStartOffset_;
        view.ScrollBy(downPos_.y - p.y, Layout::ContentHeight(*scroll), scroll->WorldRect().h);
    }
}

void EventSystem::Up(UiNode& root, Vec2 p) {
    UiNode* pressed = Alive(pressed_, pressedLife_);
    if (pressed != nullptr && !dragging_) {
        if (Button* b = pressed->Find<Button>()) {
            b->pressedDown = false;
        }
        const Hit hit = HitTest(root, p);
        // Checked again because the control may have been disabled or covered since the press.
        if (hit.control == pressed && Interactable(*pressed)) {
            const std::weak_ptr<void> life = pressed->Life();
            if (const Button* b = pressed->Find<Button>()) {
                b->Click();
            } else if (Toggle* t = pressed->Find<Toggle>()) {
                t->SetIsOn(!t->IsOn());
            }
        }
    }
    Release();
}

void EventSystem::Wheel(UiNode& root, Vec2 p, float amount) {
    UiNode* scroll = ScrollViewOf(HitTest(root, p).target);
    if (scroll != nullptr) {
        // An amount of 2 passes -180.
        scroll->Get<ScrollView>().ScrollBy(-amount * kWheelStep, Layout::ContentHeight(*scroll), scroll->WorldRect().h);
    }
}

void EventSystem::Release() {
    if (UiNode* pressed = Alive(pressed_, pressedLife_)) {
        if (Button* b = pressed->Find<Button>()) {
            b->pressedDown = false;
        }
    }
    pressed_ = nullptr;
    pressedLife_.reset();
    scrolling_ = nullptr;
    scrollingLife_.reset();
    dragging_ = false;
}

}  // namespace plat
