/*
 * Feeds short text scripts to the ScriptRunner over a small scene and checks the return code, the
 * error text and what happened to the nodes. The fixture builds the scene, the app and the runner
 * anew for each test, and its Run helper turns a string into the runner's input stream. Within a
 * test, successive Run calls share the same app, so state and simulated time carry over from one
 * script to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/LocalClock.h"
#include "platform/headless/ScriptRunner.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// The tests reach nodes by position, so the order of the AddChild calls counts: Panel is child 0
// and Oculto child 1. The name Boton is used twice on purpose of the name lookup, once under the
// inactive Oculto.
std::unique_ptr<plat::UiNode> Scene() {
    auto root = std::make_unique<plat::UiNode>("Inicio");
    plat::UiNode& panel = root->AddChild("Panel");
    panel.rect = plat::RectTransform::Stretch();
    plat::UiNode& button = panel.AddChild("Boton");
    button.rect = plat::RectTransform::At(0.5F, 0.5F, 300, 120);
    button.Add<plat::Image>().color = {0, 0.5F, 1, 1};
    // Differs from the image's own colour so that a test can tell which one is reported. It is
    // this one: 1, 0.8 and 0.2 of 255 are 255, 204 and 51, or ffcc33.
    button.Add<plat::Button>().colors.normal = {1, 0.8F, 0.2F, 1};
    button.AddChild("Texto").Add<plat::TextLabel>().text = "Hola \"tu\"";
    plat::UiNode& hidden = root->AddChild("Oculto");
    hidden.SetActive(false);
    hidden.AddChild("Boton");
    plat::UiNode& toggle = panel.AddChild("Toggle");
    toggle.rect = plat::RectTransform::At(0.5F, 0.2F, 100, 100);
    toggle.Add<plat::Toggle>();
    return root;
}

// The runner is built from app and out, so it must stay declared after both.
struct Runner : ::testing::Test {
    TestApp app{Scene()};
    std::ostringstream out;
    plat::ScriptRunner runner{app.App(), app.Services(), out};

    // Returns the runner's code, 0 for a pass and 1 for a failed step. err is replaced on every
    // call, so a success clears an earlier message.
    int Run(const std::string& script, std::string& err) {
        std::istringstream in(script);
        std::ostringstream e;
        const int rc = runner.Run(in, e);
        err = e.str();
        return rc;
    }
};

TEST_F(Runner, PathsByNameIndexAndUniqueName) {
    plat::UiNode& root = app.Root();
    EXPECT_EQ(&plat::ScriptRunner::Resolve(root, "Inicio/Panel/Boton"), &root.Child(0).Child(0));
    EXPECT_EQ(&plat::ScriptRunner::Resolve(root, "Panel/#0/#0"), &root.Child(0).Child(0).Child(0));
    // Two nodes are called Boton; only one of them is active.
    EXPECT_EQ(&plat::ScriptRunner::Resolve(root, "*/Boton/Texto"), &root.Child(0).Child(0).Child(0));
    EXPECT_THROW(plat::ScriptRunner::Resolve(root, "Panel/Nada"), plat::StepFailure);
    EXPECT_THROW(plat::ScriptRunner::Resolve(root, "Panel/#9"), plat::StepFailure);
    // With Oculto active both Botons count, and an ambiguous name is refused instead of taking the
    // first.
    root.Child(1).SetActive(true);
    EXPECT_THROW(plat::ScriptRunner::Resolve(root, "*/Boton"), plat::StepFailure);
}

TEST_F(Runner, StepsPassAndTimeAdvancesByFrames) {
    int clicks = 0;
    app.Root().Child(0).Child(0).Get<plat::Button>().onClick.Add([&] { ++clicks; });
    std::string err;
    // The script itself holds \" inside the quoted text, which the runner reads as a plain quote.
    const int rc =
        Run("# comment\n"
            "tap Panel/Boton   # trailing comment\n"
            "expect text Panel/Boton/Texto \"Hola \\\"tu\\\"\"\n"
            "tap Panel/Toggle\n"
            "expect toggle Panel/Toggle on\n"
            "expect inactive Oculto/Boton\n"
            "expect active Panel\n"
            "expect color Panel/Boton FFCC33\n"
            "wait 1.5\n"
            "expect no-errors\n",
            err);
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(clicks, 1);
    // The 90 frames are wait 1.5 at 60 a second; all the other steps together add three.
    EXPECT_NEAR(runner.Now(), (1 + 1 + 1 + 90) / 60.0, 1e-9);
}

// The message is compared whole, so a change in the runner's wording has to be made here too.
struct FailCase {
    const char* script;
    const char* message;
};

class RunnerFailures : public Runner, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RunnerFailures, AFailedStepNamesItsLineAndWhatWasFound) {
    std::string err;
    EXPECT_EQ(Run(GetParam().script, err), 1);
    EXPECT_EQ(err, GetParam().message);
}

// The first case puts a passing step before the failing one, to show that the line is counted. The
// hidden button is found by its path, and it is the tap that refuses it; the message gives the
// full path from the root.
INSTANTIATE_TEST_SUITE_P(
    Steps, RunnerFailures,
    ::testing::Values(FailCase{"wait 0\nexpect text Panel/Boton/Texto \"Adios\"\n",
                               "line 2: expect text Panel/Boton/Texto \"Adios\": shows \"Hola \"tu\"\"\n"},
                      FailCase{"tap Oculto/Boton\n", "line 1: tap Oculto/Boton: Inicio/Oculto/Boton is hidden\n"},
                      FailCase{"expect toggle Panel/Toggle on\n",
                               "line 1: expect toggle Panel/Toggle on: the toggle is off\n"},
                      FailCase{"shot first\n", "line 1: shot first: no renderer\n"},
                      FailCase{"expect color Panel/Boton 0080ff\n",
                               "line 1: expect color Panel/Boton 0080ff: its colour is ffcc33\n"},
                      FailCase{"fly away\n", "line 1: fly away: unknown step fly\n"}));

// The cover is a later sibling of Panel and stretches over everything, so it takes the tap. An
// image with no button on it is enough to block.
TEST_F(Runner, ATapOnACoveredControlFails) {
    plat::UiNode& cover = app.Root().AddChild("Cortina");
    cover.rect = plat::RectTransform::Stretch();
    cover.Add<plat::Image>();
    std::string err;
    EXPECT_EQ(Run("tap Panel/Boton\n", err), 1);
    EXPECT_EQ(err, "line 1: tap Panel/Boton: Inicio/Panel/Boton is covered: the tap reaches Inicio/Cortina\n");
}

TEST_F(Runner, KeyStepsReachTheNextFrameOnly) {
    class KeyWatch : public plat::Script<KeyWatch> {
    public:
        int backs = 0;
        // Update runs in each of the many frames of wait 1, so a key that stayed down for more
        // than one frame would count more than once.
        void Update() override { backs += plat::Svc().KeyWentDown(plat::Key::Back) ? 1 : 0; }
    };
    KeyWatch& watch = app.Root().AddScript<KeyWatch>();
    std::string err;
    EXPECT_EQ(Run("key back\nwait 1\n", err), 0) << err;
    EXPECT_EQ(watch.backs, 1);
}

}  // namespace

namespace {

TEST_F(Runner, TheCalendarIsSetAndMovedOnByWholeDays) {
    std::string err;
    ASSERT_EQ(Run("date 2026-03-02 09:30\n", err), 0) << err;
    const std::int64_t puesto = plat::LocalClock::Ticks(2026, 3, 2, 9, 30, 0, 0);
    EXPECT_EQ(app.Services().LocalTimeTicks(), puesto);
    // The clock runs on with the frames, and days jump without running any.
    ASSERT_EQ(Run("wait 1\ndays 2\n", err), 0) << err;
    constexpr std::int64_t kDia = 86'400LL * 10'000'000LL;
    const std::int64_t esperado = puesto + 2 * kDia + 10'000'000;
    // Within a frame or two of simulated time.
    EXPECT_LE(std::llabs(app.Services().LocalTimeTicks() - esperado), 400'000);

    // In turn: a date with no time, a month 13, a time not written as hours and minutes, a
    // negative count and a fraction of a day.
    for (const char* mal :
         {"date 2026-3-2\n", "date 2026-13-01 09:00\n", "date 2026-03-02 9h\n", "days -1\n", "days 1.5\n"}) {
        EXPECT_EQ(Run(mal, err), 1) << mal;
        EXPECT_NE(err.find("line 1"), std::string::npos) << err;
    }
}

}  // namespace
