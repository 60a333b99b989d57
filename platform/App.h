#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/EventSystem.h"
#include "platform/Focus.h"
#include "platform/UiNode.h"

namespace plat {

// The frame loop over one screen tree. A frame: input, start hooks of newly
// active scripts, the keyboard focus, per-frame hooks in tree order, routines,
// an arrow nobody took to the focus, the start hooks of what those switched on,
// layout. Every hook,
// listener and routine step runs through the error guard.
class App {
public:
    explicit App(std::unique_ptr<UiNode> root);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    [[nodiscard]] UiNode& Root() const { return *root_; }
    EventSystem& Events() { return events_; }
    // The keyboard focus over this tree.
    plat::Focus& Focus() { return focus_; }

    // The load hook of every script (tree order), before any Start.
    void Load();
    // One frame at the given time of the app's clock.
    void Frame(double now);
    [[nodiscard]] std::uint64_t FrameCount() const { return frame_; }
    // When the next frame has work without any input: the earliest routine
    // deadline, or the next frame while a fade runs. Infinity when nothing waits.
    [[nodiscard]] double NextWake() const;
    void LayoutNow();

    // The running app (the one most recently constructed and not destroyed).
    static App* Current();

private:
    void RunStarts();
    void RunUpdates();
    void RunRoutines();

    std::unique_ptr<UiNode> root_;
    EventSystem events_;
    plat::Focus focus_;
    std::uint64_t frame_ = 0;
    App* previous_ = nullptr;
};

// The active node of that name anywhere in the running app's tree, or null.
UiNode* FindActive(std::string_view name);

}  // namespace plat
