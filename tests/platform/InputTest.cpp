/*
 * Checks how queued pointer events turn into clicks, toggles, slider values and scrolling.
 * Positions come from world rects, so a layout must have run before a test reads one; events then
 * wait in the queue until the next frame handles them in order. The hit test decides which node a
 * point belongs to, and the tests vary what lies over, under or around that node.
 */
#include <gtest/gtest.h>

#include "platform/EventSystem.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// The listener keeps a reference to the caller's counter, so the counter must outlive any tap on
// the button.
plat::UiNode& MakeButton(plat::UiNode& parent, const std::string& name, float x, float y, int& clicks) {
    plat::UiNode& n = parent.AddChild(name);
    n.rect = plat::RectTransform::At(0, 0, 200, 100, x, y);
    // The image is what catches the tap; the button component then acts on it.
    n.Add<plat::Image>();
    n.Add<plat::Button>().onClick.Add([&clicks] { ++clicks; });
    n.AddChild("label").Add<plat::TextLabel>().text = name;  // labels do not catch taps
    return n;
}

struct Input : ::testing::Test {
    TestApp app{std::make_unique<plat::UiNode>("root")};
    int clicks = 0;
    // Must stay below app and clicks: members are initialised in the order of declaration, and
    // this one uses both.
    plat::UiNode& button = MakeButton(app.Root(), "button", 300, 300, clicks);

    // The last value is the wheel amount, which is 0 for presses, releases and moves.
    void Press(plat::Vec2 p) { app.App().Events().Queue({plat::PointerEvent::Kind::Down, p, 0}); }
    void Release(plat::Vec2 p) { app.App().Events().Queue({plat::PointerEvent::Kind::Up, p, 0}); }
};

TEST_F(Input, PressAndReleaseOnTheSameControlClicks) {
    app.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, ReleaseElsewhereIsNoClick) {
    // Needed before the rect is read, as no frame has placed the button yet.
    app.App().LayoutNow();
    Press(button.WorldRect().Center());
    Release({5, 5});
    app.Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Input, HiddenCoveredAndDisabledControlsGetNoClick) {
    // Covered: a later sibling with a tap-catching image over the button.
    plat::UiNode& cover = app.Root().AddChild("cover");
    cover.rect = plat::RectTransform::Stretch();
    // Even a mostly transparent image blocks the button beneath it, since opacity plays no part in
    // catching taps.
    cover.Add<plat::Image>().color.a = 0.3F;
    app.Tap(button);
    EXPECT_EQ(clicks, 0);
    app.App().LayoutNow();
    EXPECT_EQ(plat::EventSystem::HitTest(app.Root(), button.WorldRect().Center()).target, &cover);

    cover.Get<plat::Image>().raycastTarget = false;  // a decoration that lets taps through
    app.Tap(button);
    EXPECT_EQ(clicks, 1);

    button.Get<plat::Button>().interactable = false;
    app.Tap(button);
    EXPECT_EQ(clicks, 1);

    // Enabled again before hiding, so that only the hidden state can explain the missing click.
    button.Get<plat::Button>().interactable = true;
    button.SetActive(false);
    app.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, TheTopMostOfOverlappingControlsGetsTheTap) {
    int other = 0;
    // The two buttons overlap and the centre of "top" also lies inside the first one, so the later
    // sibling has to win.
    plat::UiNode& top = MakeButton(app.Root(), "top", 350, 300, other);
    app.Tap(top);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Input, ATapOnATogglesChildFlipsTheToggle) {
    plat::UiNode& node = app.Root().AddChild("toggle");
    node.rect = plat::RectTransform::At(0, 0, 100, 100, 700, 700);
    plat::Toggle& t = node.Add<plat::Toggle>();
    plat::UiNode& mark = node.AddChild("mark");
    mark.rect = plat::RectTransform::Stretch();
    // The toggle node has no image of its own. The mark fills it and catches both taps, and the
    // toggle above it in the tree responds.
    mark.Add<plat::Image>();
    app.Tap(mark);
    EXPECT_TRUE(t.IsOn());
    app.Tap(node);
    EXPECT_FALSE(t.IsOn());
}

TEST_F(Input, DraggingASliderFollowsThePointerInWholeSteps) {
    plat::UiNode& node = app.Root().AddChild("slider");
    node.rect = plat::RectTransform::At(0, 0, 540, 40, 400, 1000);
    plat::Slider& s = node.Add<plat::Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    app.App().LayoutNow();
    const plat::Rect r = node.WorldRect();
    Press({r.x + 20, r.y + 20});
    // Counted from 20 units inside the left edge at 50 units a step, (540 - 40) / 10, the pointer
    // is at 360 / 50 = 7.2, which rounds to 7.
    app.App().Events().Queue({plat::PointerEvent::Kind::Move, {r.x + 20 + 50 * 7 + 10, r.y + 20}, 0});
    app.Frames(1);
    EXPECT_EQ(s.Value(), 7);
    // Far outside the slider in both directions: the drag goes on once begun, and the value stops
    // at the maximum.
    app.App().Events().Queue({plat::PointerEvent::Kind::Move, {r.x + 5000, r.y + 5000}, 0});
    Release({r.x + 5000, r.y});
    app.Frames(1);
    EXPECT_EQ(s.Value(), 10);
}

TEST_F(Input, DraggingAScrollViewScrollsAndCancelsTheClick) {
    plat::UiNode& view = app.Root().AddChild("view");
    view.rect = plat::RectTransform::At(0, 0, 600, 400, 100, 1200);
    view.Add<plat::Image>();
    view.Add<plat::ScrollView>();
    plat::UiNode& content = view.AddChild("content");
    content.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = content.Add<plat::VerticalLayout>();
    // The content starts with height 0 and grows to its rows, 10 * 100 = 1000.
    layout.fitHeight = true;
    int rowClicks = 0;
    for (int i = 0; i < 10; ++i) {
        plat::UiNode& row = MakeButton(content, "row" + std::to_string(i), 0, 0, rowClicks);
        row.rect.sizeDelta = {0, 100};
    }
    app.App().LayoutNow();
    EXPECT_FLOAT_EQ(content.WorldRect().h, 1000);
    const plat::Vec2 start = content.Child(0).WorldRect().Center();
    Press(start);
    app.App().Events().Queue({plat::PointerEvent::Kind::Move, {start.x, start.y - 250}, 0});
    // Row 0 has moved up by the same 250, so the release is still over the row that was pressed.
    // Only the drag can have cancelled the click.
    Release({start.x, start.y - 250});
    app.Frames(1);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_FLOAT_EQ(view.Get<plat::ScrollView>().offset, 250);
    // Scrolling never passes the end of the content.
    app.App().Events().Queue({plat::PointerEvent::Kind::Wheel, start, -100});
    app.Frames(1);
    // The limit is the content height less the view height, 1000 - 400 = 600. From 250 only 350
    // are left, and the wheel asks for more.
    EXPECT_FLOAT_EQ(view.Get<plat::ScrollView>().offset, 600);
    // Rows scrolled out of the viewport catch no taps.
    app.App().LayoutNow();
    // Row 0 now lies 600 above its first place, outside the view. Its rect still contains the
    // tested point, so the clipping has to keep it from being hit.
    const plat::Hit hit = plat::EventSystem::HitTest(app.Root(), content.Child(0).WorldRect().Center());
    EXPECT_NE(hit.control, &content.Child(0));
}

}  // namespace
