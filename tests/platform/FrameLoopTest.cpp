/*
 * Pins down the order in which the frame loop calls script hooks, and what happens when a hook or
 * listener throws, destroys a node or shows one. Scripts append their calls to one shared list,
 * and the tests run a known number of frames and compare the whole list. The tree is built first
 * and then moved into TestApp, while references to its nodes stay usable because only the owning
 * pointer moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// Shared by the scripts of all these tests and outlives each test, so the fixture empties it
// before each one.
std::vector<std::string> calls;

class Recorder : public plat::Script<Recorder> {
public:
    std::string tag;
    bool throwInUpdate = false;
    void OnLoad() override { calls.push_back(tag + ".load"); }
    void Start() override { calls.push_back(tag + ".start"); }
    void Update() override {
        // Recorded before the throw, so an update that fails still appears in the list.
        calls.push_back(tag + ".update");
        if (throwInUpdate) {
            throw std::runtime_error("bad frame");
        }
    }
};

Recorder& Add(plat::UiNode& node, const std::string& tag) {
    Recorder& r = node.AddScript<Recorder>();
    // The tag is set only after the script is attached, which works because no hook runs until the
    // app loads or runs a frame.
    r.tag = tag;
    return r;
}

struct FrameLoop : ::testing::Test {
    void SetUp() override { calls.clear(); }
};

TEST_F(FrameLoop, LoadRunsBeforeAnyStartAndStartsRunOnce) {
    auto root = std::make_unique<plat::UiNode>("root");
    Add(*root, "a");
    Add(root->AddChild("b"), "b");
    TestApp app(std::move(root));
    // Load hooks run only through this explicit call; the tests that leave it out see no ".load"
    // entries. Each phase finishes for the whole tree before the next begins: both loads, both
    // starts, then the updates.
    app.App().Load();
    app.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.load", "b.load", "a.start", "b.start", "a.update", "b.update",
                                               "a.update", "b.update"}));
}

TEST_F(FrameLoop, HiddenNodesGetNoHooksUntilTheyFirstBecomeActive) {
    auto root = std::make_unique<plat::UiNode>("root");
    plat::UiNode& panel = root->AddChild("panel");
    // Only the parent is hidden. The inner node is active itself, yet it must get no hooks while
    // an ancestor is off.
    panel.SetActive(false);
    Add(panel.AddChild("inner"), "inner");
    TestApp app(std::move(root));
    app.Frames(2);
    EXPECT_TRUE(calls.empty());
    panel.SetActive(true);
    app.Frames(1);
    panel.SetActive(false);
    app.Frames(1);
    panel.SetActive(true);
    app.Frames(1);
    // Three frames follow the two hidden ones. The first gives start and update, the second
    // nothing as the panel is hidden again, and the third only an update, since a start is not
    // repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner.start", "inner.update", "inner.update"}));
}

TEST_F(FrameLoop, AnErrorInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    auto root = std::make_unique<plat::UiNode>("root");
    // The failing node comes first in the tree, so the entries of "fine" after it prove that the
    // error did not end the frame.
    Add(root->AddChild("broken"), "broken").throwInUpdate = true;
    Add(root->AddChild("fine"), "fine");
    TestApp app(std::move(root));
    app.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"broken.start", "fine.start", "broken.update", "fine.update"}));
    ASSERT_EQ(plat::Log::Errors().size(), 1U);
    // rfind with position 0 matches only at the beginning, so this checks a prefix and allows more
    // text after the message.
    EXPECT_EQ(plat::Log::Errors()[0].rfind("root/broken: Update: bad frame", 0), 0U);
}

TEST_F(FrameLoop, AListenerThatThrowsDoesNotStopTheOthers) {
    auto root = std::make_unique<plat::UiNode>("root");
    plat::Toggle& toggle = root->AddChild("t").Add<plat::Toggle>();
    int later = 0;
    // The throwing listener is added first, so the second is reached only if the error is caught
    // for each listener separately.
    toggle.onValueChanged.Add([](bool) { throw std::runtime_error("listener"); });
    toggle.onValueChanged.Add([&](bool) { ++later; });
    TestApp app(std::move(root));
    toggle.SetIsOn(true);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(plat::Log::Errors().size(), 1U);
}

TEST_F(FrameLoop, AHookMayDestroyNodesLaterInTheFrame) {
    auto root = std::make_unique<plat::UiNode>("root");
    plat::UiNode* victim = &root->AddChild("victim");
    Add(*victim, "victim");
    class Killer : public plat::Script<Killer> {
    public:
        plat::UiNode* target = nullptr;
        void Update() override {
            if (target != nullptr) {
                target->Destroy();
                // Cleared because the node is gone after Destroy; another update would otherwise
                // use a dangling pointer.
                target = nullptr;
            }
        }
    };
    auto& killer = root->AddScript<Killer>();
    killer.target = victim;
    TestApp app(std::move(root));
    app.Frames(1);  // starts come first; then the killer's update runs before the victim's
    // The victim's start has run, but its update in the same frame must be dropped.
    EXPECT_EQ(calls, std::vector<std::string>{"victim.start"});
    EXPECT_EQ(app.Root().ChildCount(), 0U);
}

// A control an update switches on (a bar shown for the panel in front) takes
// the very next tap: its start hook, which registers its listener, has run by then.
TEST_F(FrameLoop, AControlSwitchedOnDuringUpdatesHasStartedBeforeTheNextTap) {
    auto root = std::make_unique<plat::UiNode>("root");
    plat::UiNode& bar = root->AddChild("bar");
    // Hidden before the first frame, so the start pass ahead of the updates passes the button by.
    bar.SetActive(false);
    plat::UiNode& button = bar.AddChild("button");
    button.rect = plat::RectTransform::At(0.5F, 0.5F, 200, 200);
    button.Add<plat::Image>();
    button.Add<plat::Button>();
    int clicks = 0;
    class Listen : public plat::Script<Listen> {
    public:
        int* clicks = nullptr;
        void Start() override {
            calls.push_back("button.start");
            // The click is counted only through this listener, so a tap arriving before the start
            // hook would leave the count at 0.
            Node().Get<plat::Button>().onClick.Add([this] { ++*clicks; });
        }
    };
    button.AddScript<Listen>().clicks = &clicks;
    class Show : public plat::Script<Show> {
    public:
        plat::UiNode* target = nullptr;
        void Update() override {
            calls.push_back("show.update");
            target->SetActive(true);
        }
    };
    root->AddScript<Show>().target = &bar;
    TestApp app(std::move(root));
    app.Frames(1);
    // Both entries come from a single frame, so a start pass must also follow the updates. The
    // list is compared before the tap.
    EXPECT_EQ(calls, (std::vector<std::string>{"show.update", "button.start"}));
    app.Tap(button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
