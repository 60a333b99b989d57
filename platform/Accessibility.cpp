/*
 * Holds one state for the whole process: the focused node with a weak handle on its life, and the
 * announcements waiting to be taken.
 */
#include "platform/Accessibility.h"

#include <memory>
#include <utility>

#include "platform/UiNode.h"

namespace plat {
namespace {

struct State {
    UiNode* focus = nullptr;
    std::weak_ptr<void> focusLife;
    std::vector<std::string> announcements;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Accessibility::SetFocus(UiNode* node) {
    Current().focus = node;
    Current().focusLife = node != nullptr ? node->Life() : std::weak_ptr<void>();
}

UiNode* Accessibility::Focus() {
    const State& s = Current();
    // The raw pointer outlives a destroyed node, so the handle is tested first; an empty handle
    // also counts as expired.
    return s.focusLife.expired() ? nullptr : s.focus;
}

void Accessibility::Announce(const std::string& text) {
    if (!text.empty()) {
        Current().announcements.push_back(text);
    }
}

std::vector<std::string> Accessibility::TakeAnnouncements() {
    // Leaves an empty list behind, so each text is handed out once.
    return std::exchange(Current().announcements, {});
}

}  // namespace plat
