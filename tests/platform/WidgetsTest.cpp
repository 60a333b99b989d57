/*
 * Checks the toggle, slider, image, button and audio player components by attaching each to a node
 * and reading back its state. Toggle and slider tests collect what their listeners receive, which
 * shows that calls leaving the value as it was stay silent. The fade and audio tests need a
 * TestApp, since one depends on frames advancing the clock and the other on the app's list of
 * audio events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

TEST(ToggleWidget, ListenersRunAtOnceAndOnlyOnAChange) {
    plat::UiNode root("root");
    plat::UiNode& node = root.AddChild("t");
    node.SetActive(false);  // an inactive toggle notifies too
    plat::Toggle& t = node.Add<plat::Toggle>();
    std::vector<bool> seen;
    t.onValueChanged.Add([&](bool v) { seen.push_back(v); });
    // The toggle starts off, so this call changes nothing, and neither does the second true. Only
    // the two real flips reach the listener.
    t.SetIsOn(false);
    t.SetIsOn(true);
    t.SetIsOn(true);
    t.SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(SliderWidget, ClampsRoundsAndNotifiesOnlyChanges) {
    plat::UiNode root("root");
    plat::Slider& s = root.AddChild("s").Add<plat::Slider>();
    s.minValue = 1;
    s.maxValue = 20;
    s.wholeNumbers = true;
    std::vector<float> seen;
    s.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Rounding and clamping come before the comparison with the current value: 5.4 and 5.2 both
    // become 5, so the second is silent, while 99 becomes 20 and -3 becomes 1.
    s.SetValue(5.4F);
    s.SetValue(5.2F);  // rounds to the same 5
    s.SetValue(99);
    s.SetValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{5, 20, 1}));
}

TEST(SliderWidget, PointerPositionMapsOntoWholeSteps) {
    plat::UiNode root("root");
    plat::Slider& s = root.AddChild("s").Add<plat::Slider>();
    s.minValue = 1;
    s.maxValue = 11;
    s.wholeNumbers = true;
    const plat::Rect track{100, 0, 540, 40};  // the handle travels over 500 units (inset 20), 50 a step
    // The handle's travel runs from 120 to 620. Positions outside it, such as 0 and 2000, clamp to
    // the nearest end.
    EXPECT_EQ(s.ValueAt(track, 0), 1);
    EXPECT_EQ(s.ValueAt(track, 120), 1);
    EXPECT_EQ(s.ValueAt(track, 120 + 50 * 4 + 20), 5);  // 4.4 steps rounds down
    EXPECT_EQ(s.ValueAt(track, 120 + 50 * 4 + 30), 6);  // 4.6 steps rounds up
    EXPECT_EQ(s.ValueAt(track, 2000), 11);
}

TEST(SliderWidget, ATallTargetMapsThePointerOntoTheTrackAsDrawn) {
    plat::UiNode root("root");
    plat::Slider& s = root.AddChild("s").Add<plat::Slider>();
    s.minValue = 0;
    s.maxValue = 1;
    // A 144-high target drawing a 72-high track: the ends are 36 in, not 72.
    const plat::Rect target{0, 0, 400, 144};
    // The inset is half the drawn height, so the handle travels from 36 to 364, which is 328
    // units. A pointer at 100 is 64 units along, about 0.195.
    s.drawHeight = 72;
    EXPECT_FLOAT_EQ(s.ValueAt(target, 36), 0);
    EXPECT_FLOAT_EQ(s.ValueAt(target, 364), 1);
    EXPECT_NEAR(s.ValueAt(target, 100), 64.0F / 328.0F, 1e-5F);
    // The band is centred: (144 - 72) / 2 puts its top at 36. A height of 0, or one above the
    // rect's own, gives back the whole rect.
    EXPECT_EQ(target.MiddleBand(72), (plat::Rect{0, 36, 400, 72}));
    EXPECT_EQ(target.MiddleBand(0), target);
    EXPECT_EQ(target.MiddleBand(500), target);
}

TEST(RawImageWidget, CrossFadeRunsOnTheClockAndDrawsAtMostOpaque) {
    TestApp app(std::make_unique<plat::UiNode>("root"));
    plat::RawImage& image = app.Root().AddChild("banner").Add<plat::RawImage>();
    image.color.a = 0;
    app.Frames(1);  // t = 0
    // The target may exceed 1. Six frames are 0.1 s of a 0.25 s fade, so alpha has covered 0.4 of
    // the way to 5.25 and stands at 2.1; only DrawColor limits it to 1.
    image.CrossFadeAlpha(5.25F, 0.25F, true);
    EXPECT_FLOAT_EQ(image.CurrentColor().a, 0);
    app.Frames(6);  // t = 0.1
    EXPECT_NEAR(image.CurrentColor().a, 5.25F * 0.4F, 1e-4);
    EXPECT_FLOAT_EQ(image.DrawColor().a, 1);
    app.Frames(60);
    EXPECT_FLOAT_EQ(image.CurrentColor().a, 5.25F);
    // The start is the unclamped 5.25, not the drawn 1, so 15 frames, half of 0.5 s, leave 2.625.
    image.CrossFadeAlpha(0, 0.5F, true);  // starts from where the last fade ended
    app.Frames(15);
    EXPECT_NEAR(image.CurrentColor().a, 5.25F / 2, 1e-3);
}

TEST(ButtonWidget, TintFollowsTheState) {
    plat::UiNode root("root");
    plat::Button& b = root.AddChild("b").Add<plat::Button>();
    b.colors.normal = {1, 0, 0, 1};
    b.colors.highlighted = {0, 1, 0, 1};
    b.colors.pressed = {0, 0, 1, 1};
    b.colors.disabled = {0.5F, 0.5F, 0.5F, 0.5F};
    // The flags are set one after another and none is cleared, so each check also proves
    // precedence: disabled over pressed, pressed over highlighted.
    EXPECT_EQ(b.CurrentTint(), b.colors.normal);
    b.hovered = true;
    EXPECT_EQ(b.CurrentTint(), b.colors.highlighted);
    b.pressedDown = true;
    EXPECT_EQ(b.CurrentTint(), b.colors.pressed);
    b.interactable = false;
    EXPECT_EQ(b.CurrentTint(), b.colors.disabled);
}

TEST(AudioPlayerWidget, ClonesAreVoicesOfTheirOwn) {
    TestApp app(std::make_unique<plat::UiNode>("root"));
    plat::UiNode& note = app.Root().AddChild("60");
    note.Add<plat::AudioPlayer>().clip = "60";
    plat::UiNode& copy = note.CloneInto(app.Root());
    note.Get<plat::AudioPlayer>().Play();
    EXPECT_TRUE(note.Get<plat::AudioPlayer>().IsPlaying());
    EXPECT_FALSE(copy.Get<plat::AudioPlayer>().IsPlaying());
    // A restart adds a single play event and no stop, so the list reads play, play, stop.
    note.Get<plat::AudioPlayer>().Play();  // restart
    note.Get<plat::AudioPlayer>().Stop();
    EXPECT_FALSE(note.Get<plat::AudioPlayer>().IsPlaying());
    ASSERT_EQ(app.Audio().Events().size(), 3U);
    EXPECT_EQ(app.Audio().Events()[2].kind, "stop");
}

}  // namespace
