#include "platform/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/DesignFrame.h"
#include "platform/EventSystem.h"
#include "platform/Layout.h"
#include "platform/UiNode.h"

namespace plat {
namespace {

UiNode* ScrollViewOf(UiNode* node) {
    for (UiNode* n = node->Parent(); n != nullptr; n = n->Parent()) {
        if (n->Find<ScrollView>() != nullptr) {
            return n;
        }
    }
    return nullptr;
}

// The list or grid a control is one of, which Tab takes as one stop: its scroll
// view, unless that view is a panel's content, whose controls Tab visits one by one.
UiNode* GroupOf(UiNode* node) {
    UiNode* view = ScrollViewOf(node);
    return view != nullptr && view->Get<ScrollView>().oneTabStop ? view : nullptr;
}

bool Inside(const UiNode* node, const UiNode* ancestor) {
    for (const UiNode* n = node; n != nullptr; n = n->Parent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

// A tap on its centre reaches it; in a scrolled list, a tap reaches the list
// (a finger scrolls to the control first).
bool Reachable(UiNode& root, UiNode& control) {
    if (!EventSystem::Interactable(control)) {
        return false;
    }
    if (EventSystem::HitTest(root, control.WorldRect().Center()).control == &control) {
        return true;
    }
    UiNode* view = ScrollViewOf(&control);
    if (view == nullptr) {
        return false;
    }
    const Hit hit = EventSystem::HitTest(root, view->WorldRect().Intersect(view->ClipRect()).Center());
    return hit.target != nullptr && Inside(hit.target, view);
}

void Collect(UiNode& root, UiNode& node, std::vector<UiNode*>& out) {
    if (!node.ActiveSelf()) {
        return;
    }
    if (EventSystem::ControlOf(&node) == &node && Reachable(root, node)) {
        out.push_back(&node);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Collect(root, node.Child(i), out);
    }
}

// The first control of a scrolled view that shows whole in it, else its first one.
UiNode* FirstInView(const std::vector<UiNode*>& order, const UiNode* view) {
    UiNode* first = nullptr;
    for (UiNode* c : order) {
        if (ScrollViewOf(c) != view) {
            continue;
        }
        if (first == nullptr) {
            first = c;
        }
        if (c->ClipRect().Intersect(c->WorldRect()) == c->WorldRect()) {
            return c;
        }
    }
    return first;
}

// Same row when their vertical extents overlap by half the smaller height.
bool SameRow(const Rect& a, const Rect& b) {
    const float overlap = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return overlap >= std::min(a.h, b.h) / 2;
}

// Rows top to bottom, each row left to right.
template <typename T, typename RectOf>
std::vector<T> ReadingOrder(std::vector<T> items, RectOf rectOf) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return rectOf(a).y < rectOf(b).y; });
    std::size_t start = 0;
    while (start < items.size()) {
        std::size_t end = start + 1;
        while (end < items.size() && SameRow(rectOf(items[start]), rectOf(items[end]))) {
            ++end;
        }
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const T& a, const T& b) { return rectOf(a).x < rectOf(b).x; });
        start = end;
    }
    return items;
}

// One stop of the reading order: a control, or a scrolled list with its controls.
struct Stop {
    const UiNode* view = nullptr;
    Rect rect;
    std::vector<UiNode*> controls;
};

}  // namespace

UiNode* Focus::Focused() const {
    return life_.expired() ? nullptr : focused_;
}

bool Focus::Shown() const {
    const UiNode* focused = Focused();
    return shown_ && focused != nullptr && focused->ActiveInHierarchy();
}

void Focus::Set(UiNode* control) {
    const bool change = control != Focused() || shown_ != (control != nullptr);
    focused_ = control;
    life_ = control != nullptr ? control->Life() : std::weak_ptr<void>();
    shown_ = control != nullptr;
    keyboard_ = keyboard_ || shown_;
    if (change) {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            listener(control);
        }
    }
}

std::size_t Focus::OnChange(Listener listener) {
    listeners_.emplace_back(++nextId_, std::move(listener));
    return nextId_;
}

void Focus::Remove(std::size_t id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

std::vector<UiNode*> Focus::Order(UiNode& root) {
    std::vector<UiNode*> controls;
    Collect(root, root, controls);
    // A scrolled list reads as one piece where the list stands on the screen,
    // whatever rows of it are scrolled out of view; its controls in their own order.
    std::vector<Stop> stops;
    for (UiNode* c : controls) {
        const UiNode* view = GroupOf(c);
        auto at = std::find_if(stops.begin(), stops.end(),
                               [view](const Stop& s) { return view != nullptr && s.view == view; });
        if (at == stops.end()) {
            const Rect r = view != nullptr ? view->WorldRect().Intersect(view->ClipRect()) : c->WorldRect();
            stops.push_back({view, r, {}});
            at = stops.end() - 1;
        }
        at->controls.push_back(c);
    }
    std::vector<UiNode*> ordered;
    for (Stop& stop : ReadingOrder(std::move(stops), [](const Stop& s) { return s.rect; })) {
        std::vector<UiNode*> inside =
            ReadingOrder(std::move(stop.controls), [](const UiNode* c) { return c->WorldRect(); });
        ordered.insert(ordered.end(), inside.begin(), inside.end());
    }
    return ordered;
}

bool Focus::Press(UiNode& root, UiNode& control) {
    if (!Reachable(root, control)) {
        return false;
    }
    if (const Button* b = control.Find<Button>()) {
        b->Click();
        return true;
    }
    if (Toggle* t = control.Find<Toggle>()) {
        t->SetIsOn(!t->IsOn());
        return true;
    }
    return false;
}

void Focus::HandleKeys(UiNode& root, EventSystem& events) {
    if (events.KeyWentDown(Key::Tab)) {
        events.TakeKey(Key::Tab);
        Step(root, 1);
        return;
    }
    if (events.KeyWentDown(Key::ShiftTab)) {
        events.TakeKey(Key::ShiftTab);
        Step(root, -1);
        return;
    }
    UiNode* focused = Shown() ? Focused() : nullptr;
    if (focused == nullptr) {
        // The panel's own shortcuts have these keys; an arrow nobody took shows the focus afterwards.
        return;
    }
    for (const Key k : {Key::Enter, Key::Space}) {
        if (focused != nullptr && events.KeyWentDown(k) && Press(root, *focused)) {
            events.TakeKey(k);
            return;
        }
    }
    static constexpr std::pair<Key, Vec2> kArrows[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, -1}}, {Key::Down, {0, 1}}};
    for (const auto& [k, direction] : kArrows) {
        if (!events.KeyWentDown(k)) {
            continue;
        }
        events.TakeKey(k);
        if (direction.y == 0) {
            if (Slider* s = focused->Find<Slider>()) {
                const float step = s->wholeNumbers ? 1.0F : (s->maxValue - s->minValue) / 10;
                s->SetValue(s->Value() + direction.x * step);
                return;
            }
        }
        Arrow(root, direction);
        return;
    }
}

// A list or grid (the controls of one scrolled view) is one stop: Tab goes past
// it, and into it at its first control in view; the arrows move inside.
void Focus::HandleArrows(UiNode& root, EventSystem& events) {
    for (const Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        if (events.TakeKey(k)) {
            Arrow(root, {0, 0});
            return;
        }
    }
}

void Focus::Step(UiNode& root, int direction) {
    const std::vector<UiNode*> order = Order(root);
    if (order.empty()) {
        Set(nullptr);
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), Focused());
    std::ptrdiff_t next = direction > 0 ? 0 : n - 1;
    if (at != order.end()) {
        const std::ptrdiff_t from = at - order.begin();
        const UiNode* group = GroupOf(*at);
        next = (from + direction + n) % n;
        while (next != from && group != nullptr && GroupOf(order[static_cast<std::size_t>(next)]) == group) {
            next = (next + direction + n) % n;
        }
    }
    UiNode* target = order[static_cast<std::size_t>(next)];
    if (UiNode* view = GroupOf(target)) {
        target = FirstInView(order, view);
    }
    Bring(root, *target);
}

// The nearest control whose centre lies ahead in that direction; the first one
// in reading order when nothing is focused yet.
void Focus::Arrow(UiNode& root, Vec2 direction) {
    const std::vector<UiNode*> order = Order(root);
    UiNode* from = Shown() ? Focused() : nullptr;
    if (from == nullptr || std::find(order.begin(), order.end(), from) == order.end()) {
        if (!order.empty()) {
            Bring(root, *order.front());
        }
        return;
    }
    const Vec2 c = from->WorldRect().Center();
    UiNode* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (UiNode* other : order) {
        if (other == from) {
            continue;
        }
        const Vec2 o = other->WorldRect().Center();
        const float ahead = (o.x - c.x) * direction.x + (o.y - c.y) * direction.y;
        const float aside = std::fabs((o.x - c.x) * direction.y + (o.y - c.y) * direction.x);
        if (ahead <= 1) {
            continue;
        }
        // Straight ahead first: a step to the side counts double.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = other;
        }
    }
    if (best != nullptr) {
        Bring(root, *best);
    }
}

// Focuses the control and scrolls its list so that all of it shows.
void Focus::Bring(UiNode& root, UiNode& control) {
    if (Layout::ScrollIntoView(control)) {
        Layout::Apply(root, DesignFrame::InUse());
    }
    Set(&control);
}

}  // namespace plat
