/*
 * Starts coroutine routines on a script and drives them with simulated frames, checking when each
 * step runs and what ends a routine. The coroutine bodies append to a vector of the fixture, and
 * the tests compare that vector after moving time on. The first fixture advances in even frames of
 * 1/60 s; the second passes explicit frame times, to tell the time a step was due from the time it
 * ran. Waits are measured from the frame or step in which they begin, so these tests run a frame
 * at time 0 before starting a routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Routine.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// Adds nothing of its own: a routine is started, counted and stopped through a script, so the
// fixtures need one.
class Runner : public plat::Script<Runner> {};

// The order of the members matters: node and script are references into the tree that app owns, so
// app has to be built first.
struct RoutineFixture : ::testing::Test {
    TestApp app{std::make_unique<plat::UiNode>("root")};
    plat::UiNode& node = app.Root().AddChild("node");
    Runner& script = node.AddScript<Runner>();
    std::vector<std::string> steps;

    // Leaves one mark before, between and after two equal waits. The time is cut to five
    // characters, so 1.000000 is recorded as 1.000.
    plat::Routine Steps(double wait) {
        steps.push_back("a@" + std::to_string(plat::Time::Frame()));
        co_await plat::WaitSeconds{wait};
        steps.push_back("b@" + std::to_string(plat::Time::Now()).substr(0, 5));
        co_await plat::WaitSeconds{wait};
        steps.push_back("c");
    }
};

TEST_F(RoutineFixture, FirstStepRunsInsideStart) {
    app.Frames(1);
    script.StartRoutine(Steps(1.0));
    // No frame has run since StartRoutine, so the body went up to its first co_await inside that
    // call.
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(script.RunningRoutines(), 1U);
}

TEST_F(RoutineFixture, WaitsResumeWhenTheirTimeHasCome) {
    app.Frames(1);  // t = 0 was the first frame
    script.StartRoutine(Steps(1.0));
    // The wait ends at t = 1.0, and the last of these frames is at 59/60, one frame short.
    app.Frames(59);  // frames at 1/60 .. 59/60
    EXPECT_EQ(steps.size(), 1U);
    app.Frames(1);  // t = 1.0
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[1], "b@1.000");
    app.Frames(60);
    EXPECT_EQ(steps.size(), 3U);
    EXPECT_EQ(script.RunningRoutines(), 0U);
}

// A wait of zero still suspends: each co_await costs one frame, so the three marks need the start
// and two frames.
TEST_F(RoutineFixture, WaitOfZeroResumesAtTheNextFrameOnly) {
    app.Frames(1);
    script.StartRoutine(Steps(0.0));
    EXPECT_EQ(steps.size(), 1U);
    app.Frames(1);
    EXPECT_EQ(steps.size(), 2U);
    app.Frames(1);
    EXPECT_EQ(steps.size(), 3U);
}

TEST_F(RoutineFixture, StopAllEndsEveryRoutineAtOnce) {
    app.Frames(1);
    script.StartRoutine(Steps(1.0));
    script.StartRoutine(Steps(1.0));
    script.StopAllRoutines();
    EXPECT_EQ(script.RunningRoutines(), 0U);
    // Three seconds outlast both waits of one second, so a routine that survived the stop would
    // have left its b and c.
    app.Seconds(3);
    EXPECT_EQ(steps.size(), 2U);  // only the two first steps ran
}

TEST_F(RoutineFixture, DeactivatingTheNodeStopsItsRoutines) {
    app.Frames(1);
    script.StartRoutine(Steps(1.0));
    node.SetActive(false);
    // Turning the node on again does not bring back what turning it off stopped.
    node.SetActive(true);
    app.Seconds(3);
    EXPECT_EQ(steps.size(), 1U);
}

TEST_F(RoutineFixture, StartingOnAnInactiveNodeIsAnError) {
    node.SetActive(false);
    EXPECT_THROW(script.StartRoutine(Steps(1.0)), std::logic_error);
}

// The coroutine keeps references, so the script and the vector must outlive it. The stop comes
// from inside the running step: its coroutine frame has to survive until the body suspends again,
// and the routine ends at that co_await.
plat::Routine StopsItself(Runner& self, std::vector<std::string>& steps) {
    steps.push_back("before");
    co_await plat::WaitSeconds{0.5};
    self.StopAllRoutines();
    steps.push_back("same step goes on");
    co_await plat::WaitSeconds{0.5};
    steps.push_back("never");
}

// The stop at 0.5 s also takes the second routine, whose first wait would have ended at 2.0 s.
TEST_F(RoutineFixture, AStepMayStopItsOwnScriptsRoutines) {
    app.Frames(1);
    script.StartRoutine(StopsItself(script, steps));
    script.StartRoutine(Steps(2.0));
    app.Seconds(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "a@1", "same step goes on"}));
    EXPECT_EQ(script.RunningRoutines(), 0U);
}

plat::Routine Throws(std::vector<std::string>& steps) {
    steps.push_back("one");
    co_await plat::WaitSeconds{0.1};
    throw std::runtime_error("boom");
}

// The throw comes at 0.1 s, while the other routine is waiting. That one still reaches its c at
// 1.0 s, and the logged error carries the path of the node.
TEST_F(RoutineFixture, AThrowingStepIsLoggedAndEndsOnlyItsRoutine) {
    app.Frames(1);
    script.StartRoutine(Throws(steps));
    script.StartRoutine(Steps(0.5));
    app.Seconds(2);
    EXPECT_EQ(steps.size(), 4U);  // one, a, b, c
    ASSERT_EQ(plat::Log::Errors().size(), 1U);
    EXPECT_NE(plat::Log::Errors()[0].find("root/node: routine: boom"), std::string::npos);
}

}  // namespace

// Frames that come late (a busy machine, a slow draw) do not push the later
// deadlines back: each step sees the deadline it was due at as its timeline.
struct Timeline : ::testing::Test {
    TestApp app{std::make_unique<plat::UiNode>("root")};
    plat::UiNode& node = app.Root().AddChild("node");
    Runner& script = node.AddScript<Runner>();
    std::vector<double> placed;
    std::uint64_t frame = 0;

    // Records the timeline at the start of each beat. The first entry is made inside StartRoutine,
    // and the last beat is followed by one more wait.
    plat::Routine Beats(int count, double gap) {
        for (int i = 0; i < count; ++i) {
            placed.push_back(plat::Time::Timeline());
            co_await plat::WaitSeconds{gap};
        }
    }
    void FrameAt(double t) { app.App().Frame(t); }
};

// Deadlines fall at 0.7, 1.4, 2.1 and 2.8. Counted from the late frames, the third would move to
// 1.415 + 0.7 = 2.115, the frame at 2.105 would miss it, and only four beats would be placed.
TEST_F(Timeline, WaitsCountFromTheDeadlineNotFromTheLateFrame) {
    FrameAt(0.0);
    script.StartRoutine(Beats(5, 0.7));
    // Every frame that runs a step comes 3 to 15 ms after its deadline.
    for (const double t : {0.703, 1.415, 2.105, 2.812, 3.0}) {
        FrameAt(t);
    }
    ASSERT_EQ(placed.size(), 5U);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i], 0.7 * static_cast<double>(i), 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(plat::Time::Timeline(), 3.0) << "outside a step the timeline is the frame's time";
}

// The third beat was due at 2.0 but runs at 9.0, and its timeline becomes 9.0. Kept at 2.0, the
// next deadlines would already be past, and a long routine would run a step on every frame to
// catch up.
TEST_F(Timeline, AStalledLoopStartsTheTimelineAfreshInsteadOfRushing) {
    FrameAt(0.0);
    script.StartRoutine(Beats(3, 1.0));
    FrameAt(1.0);
    FrameAt(9.0);  // the window was hidden for eight seconds
    FrameAt(9.5);
    FrameAt(10.0);
    ASSERT_EQ(placed.size(), 3U);
    EXPECT_DOUBLE_EQ(placed[2], 9.0);
}

TEST_F(Timeline, ARoutineStartedInsideAStepSharesItsTimeline) {
    FrameAt(0.0);
    // The captures of a coroutine lambda live in the closure, not in the coroutine frame, so both
    // closures have to stay alive until their routines end.
    auto inner = [this]() -> plat::Routine {
        placed.push_back(plat::Time::Timeline());
        co_return;
    };
    auto outer = [this, inner]() -> plat::Routine {
        co_await plat::WaitSeconds{0.5};
        script.StartRoutine(inner());
    };
    script.StartRoutine(outer());
    FrameAt(0.52);
    ASSERT_EQ(placed.size(), 1U);
    // The outer step ran at 0.52 but was due at 0.5, and the routine it starts sees 0.5 too.
    EXPECT_DOUBLE_EQ(placed[0], 0.5);
}

// The window's loop lets a step run a few milliseconds early; its timeline is still the deadline.
TEST_F(Timeline, AStepRunWithALeadKeepsItsDeadline) {
    // A step may run once the frame time plus the lead reaches its deadline: 0.695 + 0.004 falls
    // short of 0.7, while 0.697 + 0.004 passes it.
    plat::Time::SetLead(0.004);
    FrameAt(0.0);
    script.StartRoutine(Beats(3, 0.7));
    FrameAt(0.695);  // 5 ms early: not yet
    EXPECT_EQ(placed.size(), 1U);
    FrameAt(0.697);
    FrameAt(1.3965);
    // The lead is shared by the whole process. It is reset before the ASSERT below, which would
    // leave the test on failure.
    plat::Time::SetLead(0);
    ASSERT_EQ(placed.size(), 3U);
    EXPECT_DOUBLE_EQ(placed[1], 0.7);
    EXPECT_NEAR(placed[2], 1.4, 1e-9);
}
