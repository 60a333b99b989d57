#include "platform/App.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/DesignFrame.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Routine.h"

namespace plat {
namespace {

App* current = nullptr;

struct ScriptRef {
    ScreenScript* script;
    std::weak_ptr<void> life;
};

void CollectActive(const UiNode& node, std::vector<ScriptRef>& out) {
    if (!node.ActiveSelf()) {
        return;
    }
    for (const auto& s : node.Scripts()) {
        out.push_back({s.get(), s->Life()});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectActive(node.Child(i), out);
    }
}

bool StillActive(const ScriptRef& ref) {
    return !ref.life.expired() && ref.script->Node().ActiveInHierarchy();
}

void StartOnce(ScreenScript& script) {
    if (!script.Started()) {
        script.MarkStarted();
        Guard(&script.Node(), "Start", [&] { script.Start(); });
    }
}

}  // namespace

App::App(std::unique_ptr<UiNode> root) : root_(std::move(root)), previous_(current) {
    current = this;
    // A screen reader follows the keyboard's focus.
    focus_.OnChange([](UiNode* control) { Accessibility::SetFocus(control); });
}

App::~App() {
    current = previous_;
}

App* App::Current() {
    return current;
}

void App::Load() {
    std::vector<ScriptRef> scripts;
    CollectActive(*root_, scripts);
    for (const ScriptRef& ref : scripts) {
        if (!ref.life.expired()) {
            Guard(&ref.script->Node(), "load", [&] { ref.script->OnLoad(); });
        }
    }
}

void App::Frame(double now) {
    ++frame_;
    Time::Set(now, frame_);
    LayoutNow();
    events_.BeginFrame();
    events_.Process(*root_);
    if (events_.Tapped()) {
        focus_.Hide();
    } else if (events_.AnyKeyWentDown()) {
        focus_.UseKeyboard();
    }
    RunStarts();
    // Keys press controls where taps do, before the scripts run.
    focus_.HandleKeys(*root_, events_);
    RunStarts();
    RunUpdates();
    RunRoutines();
    LayoutNow();
    focus_.HandleArrows(*root_, events_);
    // What the updates and routines switched on starts now, so that a control shown
    // in this frame already listens when the next frame's taps and keys arrive.
    RunStarts();
    LayoutNow();
    events_.EndFrame();
}

double App::NextWake() const {
    if (Time::AnimatingUntil() >= Time::Now()) {
        return Time::Now();
    }
    std::vector<ScriptRef> scripts;
    CollectActive(*root_, scripts);
    double wake = std::numeric_limits<double>::infinity();
    // A script with no routine running wakes at infinity.
    for (const ScriptRef& ref : scripts) {
        wake = std::min(wake, ref.script->NextWake());
    }
    return wake - Time::Lead();
}

namespace {

// A panel in front that has no landscape layout (no Arrangement on it or above
// it) is shown on the portrait frame, between bars, rather than cut.
bool UnarrangedPanelShown(const UiNode& node, bool arranged, int depth) {
    if (!node.ActiveSelf()) {
        return false;
    }
    arranged = arranged || node.Find<Arrangement>() != nullptr;
    const Accessible* a = node.Find<Accessible>();
    if (!arranged && a != nullptr && a->role == AccessibleRole::Panel) {
        return true;
    }
    if (depth == 0) {
        return false;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (UnarrangedPanelShown(node.Child(i), arranged, depth - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void App::LayoutNow() {
    Rect frame = DesignFrame::Current();
    // Panels lie at most two levels below the root (a theory page under its holder).
    constexpr int kPanelDepth = 2;
    if (DesignFrame::Landscape(frame) && UnarrangedPanelShown(*root_, false, kPanelDepth)) {
        frame = DesignFrame::Portrait();
    }
    DesignFrame::Use(frame);
    Layout::Apply(*root_, frame);
}

void App::RunStarts() {
    // A start hook may switch on more of the tree: their hooks run too, in this pass.
    for (bool started = true; started;) {
        started = false;
        std::vector<ScriptRef> scripts;
        CollectActive(*root_, scripts);
        for (const ScriptRef& ref : scripts) {
            if (StillActive(ref) && !ref.script->Started()) {
                StartOnce(*ref.script);
                started = true;
            }
        }
    }
}

void App::RunUpdates() {
    std::vector<ScriptRef> scripts;
    CollectActive(*root_, scripts);
    for (const ScriptRef& ref : scripts) {
        if (!StillActive(ref)) {
            continue;
        }
        StartOnce(*ref.script);
        if (StillActive(ref)) {
            Guard(&ref.script->Node(), "Update", [&] { ref.script->Update(); });
        }
    }
}

void App::RunRoutines() {
    std::vector<ScriptRef> scripts;
    CollectActive(*root_, scripts);
    for (const ScriptRef& ref : scripts) {
        if (StillActive(ref) && ref.script->RunningRoutines() > 0) {
            ref.script->AdvanceRoutines(Time::Now(), frame_);
        }
    }
}

UiNode* FindActive(std::string_view name) {
    App* app = App::Current();
    return app != nullptr ? app->Root().FindActive(name) : nullptr;
}

}  // namespace plat
