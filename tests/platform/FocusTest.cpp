// The keyboard focus: which controls Tab reaches and in what order, what the
// arrows, Enter and Space do, and that a key it acts on reaches no script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Focus.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// Notes whether Enter reached the scripts in the last frame.
struct EnterWatch : plat::Script<EnterWatch> {
    bool enter = false;
    void Update() override { enter = plat::App::Current()->Events().KeyWentDown(plat::Key::Enter); }
};

struct Foco : ::testing::Test {
    TestApp app{std::make_unique<plat::UiNode>("root")};
    int clicks = 0;

    plat::UiNode& Button(plat::UiNode& parent, const std::string& name, float x, float y) {
        plat::UiNode& n = parent.AddChild(name);
        n.rect = plat::RectTransform::At(0, 0, 200, 100, x, y);
        n.Add<plat::Image>();
        n.Add<plat::Button>().onClick.Add([this] { ++clicks; });
        return n;
    }
    void Key(plat::Key key) {
        app.App().Events().PressKey(key);
        app.Frames(1);
    }
    std::vector<std::string> Order() {
        app.App().LayoutNow();
        std::vector<std::string> names;
        for (const plat::UiNode* n : plat::Focus::Order(app.Root())) {
            names.push_back(n->Name());
        }
        return names;
    }
    [[nodiscard]] std::string Focused() {
        const plat::UiNode* n = app.App().Focus().Shown() ? app.App().Focus().Focused() : nullptr;
        return n != nullptr ? n->Name() : "";
    }
};

// Rows top to bottom, each left to right, whatever the tree order; a control a tap
// cannot reach (hidden, disabled, covered) is no stop.
TEST_F(Foco, TabReachesWhatATapReachesInReadingOrder) {
    Button(app.Root(), "bottom-right", 700, 700);
    Button(app.Root(), "bottom-left", 200, 710);
    Button(app.Root(), "top", 400, 200);
    Button(app.Root(), "hidden", 400, 400).SetActive(false);
    Button(app.Root(), "disabled", 400, 500).Get<plat::Button>().interactable = false;
    Button(app.Root(), "covered", 400, 1000);
    Button(app.Root(), "cover", 400, 1000);
    EXPECT_EQ(Order(), (std::vector<std::string>{"top", "bottom-left", "bottom-right", "cover"}));
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "top");
    Key(plat::Key::Tab);
    Key(plat::Key::Tab);
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "cover");
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "top") << "Tab goes round";
    Key(plat::Key::ShiftTab);
    EXPECT_EQ(Focused(), "cover");
}

// Enter presses the focused control once, and no script sees that Enter; without
// a focus shown (after a tap) Enter is the scripts' again.
TEST_F(Foco, EnterPressesTheFocusedControlAndIsTakenByIt) {
    plat::UiNode& a = Button(app.Root(), "a", 300, 300);
    auto& watch = app.Root().AddScript<EnterWatch>();
    Key(plat::Key::Tab);
    Key(plat::Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(watch.enter);
    app.Tap(a);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Focused(), "") << "a tap hides the focus";
    Key(plat::Key::Enter);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(watch.enter);
}

// The arrows: the first shows the focus on the first control; then the nearest
// control straight ahead; on a slider left and right change its value.
TEST_F(Foco, ArrowsMoveToTheNearestControlAheadAndChangeASlider) {
    Button(app.Root(), "a", 200, 200);
    Button(app.Root(), "b", 500, 200);
    Button(app.Root(), "c", 500, 500);
    plat::UiNode& s = app.Root().AddChild("slider");
    s.rect = plat::RectTransform::At(0, 0, 300, 100, 200, 800);
    auto& slider = s.Add<plat::Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.SetValue(5);
    struct Caso {
        plat::Key key;
        std::string focused;
    };
    const Caso casos[] = {{plat::Key::Right, "a"}, {plat::Key::Right, "b"}, {plat::Key::Down, "c"},
                          {plat::Key::Left, "a"},  {plat::Key::Up, "a"},    {plat::Key::Down, "slider"}};
    for (const Caso& c : casos) {
        Key(c.key);
        EXPECT_EQ(Focused(), c.focused);
    }
    Key(plat::Key::Left);
    EXPECT_EQ(slider.Value(), 4);
    Key(plat::Key::Right);
    Key(plat::Key::Right);
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_EQ(Focused(), "slider");
}

// A scrolled list is one Tab stop, entered at its first control in view and
// scrolled so the focused control shows; listeners hear every change.
TEST_F(Foco, AListIsOneStopAndTheFocusScrollsItIntoView) {
    Button(app.Root(), "before", 400, 100);
    plat::UiNode& view = app.Root().AddChild("view");
    view.rect = plat::RectTransform::At(0, 0, 600, 400, 400, 500);
    view.Add<plat::Image>();
    view.Add<plat::ScrollView>();
    plat::UiNode& content = view.AddChild("content");
    content.rect = plat::RectTransform::TopBand(0, 0);
    content.Add<plat::VerticalLayout>().fitHeight = true;
    for (int i = 0; i < 10; ++i) {
        Button(content, "row" + std::to_string(i), 0, 0).rect.sizeDelta = {0, 100};
    }
    Button(app.Root(), "after", 400, 1000);
    std::vector<std::string> heard;
    app.App().Focus().OnChange([&heard](plat::UiNode* n) { heard.push_back(n != nullptr ? n->Name() : ""); });
    Key(plat::Key::Tab);
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "row0");
    for (int i = 0; i < 6; ++i) {
        Key(plat::Key::Down);
    }
    EXPECT_EQ(Focused(), "row6");
    EXPECT_GT(view.Get<plat::ScrollView>().offset, 0) << "row 6 lies below the view";
    const plat::Rect r = content.Child(6).WorldRect();
    EXPECT_EQ(content.Child(6).ClipRect().Intersect(r), r);
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "after");
    ASSERT_EQ(heard.size(), 9U);
    EXPECT_EQ(heard.front(), "before");
    EXPECT_EQ(heard.back(), "after");
}

// A panel's content that scrolls is no list: Tab visits its controls one by one,
// each scrolled into sight as it comes.
TEST_F(Foco, APanelsScrollingContentIsNoOneStopAndTabScrollsEachControlIntoSight) {
    plat::UiNode& view = app.Root().AddChild("view");
    view.rect = plat::RectTransform::At(0, 0, 600, 400, 400, 500);
    view.Add<plat::Image>();
    view.Add<plat::ScrollView>().oneTabStop = false;
    plat::UiNode& content = view.AddChild("content");
    content.rect = plat::RectTransform::TopBand(0, 0);
    content.Add<plat::VerticalLayout>().fitHeight = true;
    for (int i = 0; i < 10; ++i) {
        Button(content, "row" + std::to_string(i), 0, 0).rect.sizeDelta = {0, 100};
    }
    Button(app.Root(), "after", 400, 1000);
    for (int i = 0; i < 8; ++i) {
        Key(plat::Key::Tab);
        EXPECT_EQ(Focused(), "row" + std::to_string(i));
        const plat::Rect r = content.Child(static_cast<std::size_t>(i)).WorldRect();
        EXPECT_EQ(content.Child(static_cast<std::size_t>(i)).ClipRect().Intersect(r), r) << "row " << i;
    }
    EXPECT_GT(view.Get<plat::ScrollView>().offset, 0);
    Key(plat::Key::Tab);
    Key(plat::Key::Tab);
    Key(plat::Key::Tab);
    EXPECT_EQ(Focused(), "after");
    Key(plat::Key::ShiftTab);
    EXPECT_EQ(Focused(), "row9");
}

}  // namespace
