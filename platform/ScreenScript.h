#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "platform/Routine.h"

namespace plat {

class UiNode;

// Behaviour attached to a node. OnLoad runs once for every script when the tree
// is loaded (before any Start); Start once when the node is first active;
// Update every frame while it is active. Copying a script (cloning its node)
// copies its fields but not its runtime state (started, routines).
class ScreenScript {
public:
    ScreenScript() = default;
    ScreenScript(const ScreenScript& /*other*/) : ScreenScript() {}
    ScreenScript& operator=(const ScreenScript&) = delete;
    ScreenScript(ScreenScript&&) = delete;
    ScreenScript& operator=(ScreenScript&&) = delete;
    virtual ~ScreenScript();

    virtual void OnLoad() {}
    virtual void Start() {}
    virtual void Update() {}
    [[nodiscard]] virtual std::unique_ptr<ScreenScript> Clone() const = 0;

    [[nodiscard]] UiNode& Node() const { return *node_; }
    // Runs the routine's first step now; later steps are resumed by the frame loop.
    // Throws when the node is not active.
    void StartRoutine(Routine routine);
    // Ends every routine at once (notes already sounding ring on).
    void StopAllRoutines();
    [[nodiscard]] std::size_t RunningRoutines() const;
    // The earliest time one of its running routines is due (infinity when none runs).
    [[nodiscard]] double NextWake() const;

    // Framework side.
    void Bind(UiNode* node) { node_ = node; }
    [[nodiscard]] bool Started() const { return started_; }
    void MarkStarted() { started_ = true; }
    void AdvanceRoutines(double now, std::uint64_t frame);
    [[nodiscard]] std::weak_ptr<void> Life() const { return life_; }

private:
    struct Entry {
        Routine routine;
        std::uint64_t id;
    };
    void RunStep(Entry& entry);
    void Prune();

    UiNode* node_ = nullptr;
    bool started_ = false;
    std::list<Entry> routines_;
    std::uint64_t nextId_ = 0;
    std::uint64_t stoppedBelow_ = 0;
    int depth_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Base for concrete scripts: gives them Clone() from their copy constructor.
template <class Derived>
class Script : public ScreenScript {
public:
    [[nodiscard]] std::unique_ptr<ScreenScript> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace plat
