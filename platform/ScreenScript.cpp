#include "platform/ScreenScript.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Guard.h"
#include "platform/UiNode.h"

namespace plat {

ScreenScript::~ScreenScript() = default;

void ScreenScript::StartRoutine(Routine routine) {
    if (node_ != nullptr && !node_->ActiveInHierarchy()) {
        throw std::logic_error("routine started on inactive node " + node_->Path());
    }
    routines_.push_back(Entry{std::move(routine), nextId_++});
    RunStep(routines_.back());
    Prune();
}

void ScreenScript::StopAllRoutines() {
    stoppedBelow_ = nextId_;
    Prune();
}

std::size_t ScreenScript::RunningRoutines() const {
    std::size_t n = 0;
    for (const auto& e : routines_) {
        if (e.id >= stoppedBelow_ && !e.routine.Done()) {
            ++n;
        }
    }
    return n;
}

double ScreenScript::NextWake() const {
    double wake = std::numeric_limits<double>::infinity();
    for (const auto& e : routines_) {
        if (e.id >= stoppedBelow_ && !e.routine.Done()) {
            wake = std::min(wake, e.routine.Wake());
        }
    }
    return wake;
}

void ScreenScript::RunStep(Entry& entry) {
    ++depth_;
    const bool ok = Guard(node_, "routine", [&] { entry.routine.Resume(); });
    --depth_;
    if (!ok) {
        // A step that threw ends its routine.
        entry.routine = Routine();
    }
}

void ScreenScript::AdvanceRoutines(double now, std::uint64_t frame) {
    // Entries started during this pass have ids from here on and wait for the next frame.
    const std::uint64_t endId = nextId_;
    const std::weak_ptr<void> alive = life_;
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        if (it->id >= endId) {
            break;
        }
        if (it->id < stoppedBelow_ || !it->routine.Due(now, frame)) {
            continue;
        }
        RunStep(*it);
        if (alive.expired()) {
            return;
        }
    }
    Prune();
}

void ScreenScript::Prune() {
    // A routine cannot be destroyed while one of its own steps is running; the
    // stop takes effect as soon as the running step has returned.
    if (depth_ > 0) {
        return;
    }
    routines_.remove_if([this](const Entry& e) { return e.id < stoppedBelow_ || e.routine.Done(); });
}

}  // namespace plat
