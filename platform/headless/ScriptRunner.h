#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/headless/HeadlessServices.h"

namespace plat {

// A failed step: what was found instead of what the step expected.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a scripted session on the simulated clock (frames of 1/60 s):
// tap, slide, key, wait, date, days, shot, expect ..., dump; the verbs are the
// table in Step. The format is in docs/ARCHITECTURE.md.
class ScriptRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    ScriptRunner(App& app, HeadlessServices& services, std::ostream& out);

    // Runs every step; 0 when all passed, otherwise 1 after writing
    // "line N: <step>: <what was found>" to err.
    int Run(std::istream& script, std::ostream& err);
    // One step (a line without its comment); throws StepFailure.
    void Step(const std::string& line);
    void RunFrames(int count);
    [[nodiscard]] double Now() const { return static_cast<double>(frames_) * kFrameSeconds; }

    // A node by path: names from the root separated by '/', "#k" for child k,
    // "*/NAME/..." from the only node called NAME (or the only active one).
    static UiNode& Resolve(UiNode& root, const std::string& path);
    static std::vector<std::string> Tokens(const std::string& line);
    static void Dump(const UiNode& node, std::ostream& out, int depth = 0);

private:
    void Tap(const std::string& path);
    void Slide(const std::string& path, float value);
    UiNode& Reachable(const std::string& path);
    void ExpectActive(const std::string& path, bool active);
    // The accessibility tree under path, then what was announced since the last one.
    void DumpAccessible(const std::string& path);

    App& app_;
    HeadlessServices& services_;
    std::ostream& out_;
    long frames_ = 0;
};

}  // namespace plat
