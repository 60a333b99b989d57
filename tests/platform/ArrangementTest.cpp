/*
 * Checks how an output size becomes a design frame and how a panel rearranges itself when that
 * frame turns landscape. The fixture builds a small tree by hand, and each of its tests lays it
 * out through DesignFrame::For and Layout::Apply, then reads world rects and component values. The
 * order of the layouts matters, because each one starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include "platform/Arrangement.h"
#include "platform/DesignFrame.h"
#include "platform/Layout.h"
#include "platform/UiNode.h"

namespace plat {
namespace {

// Only the width and height of the frame are compared, not its x and y.
struct FrameCase {
    int w;
    int h;
    Rect frame;
};

TEST(DesignFrame, TallOutputsArePortraitWideOnesLandscape) {
    // The width is fixed at 1080 for portrait and 1920 for landscape, and the height follows the
    // output's shape within limits. 1280x800 gives 1920 * 800 / 1280 = 1200. 1080x3000 is cut to
    // 2400, and 3440x1440 would give about 804 but is raised to 1080.
    const FrameCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}}, {360, 640, {0, 0, 1080, 1920}},   {1080, 2400, {0, 0, 1080, 2400}},
        {1080, 3000, {0, 0, 1080, 2400}}, {1000, 1100, {0, 0, 1080, 1920}}, {1920, 1080, {0, 0, 1920, 1080}},
        {1366, 768, {0, 0, 1920, 1080}},  {1280, 800, {0, 0, 1920, 1200}},  {1024, 768, {0, 0, 1920, 1440}},
        {3440, 1440, {0, 0, 1920, 1080}}, {1000, 1000, {0, 0, 1080, 1920}},
    };
    for (const FrameCase& c : cases) {
        const Rect f = DesignFrame::For(c.w, c.h);
        EXPECT_EQ(f.w, c.frame.w) << c.w << "x" << c.h;
        EXPECT_NEAR(f.h, c.frame.h, 0.5F) << c.w << "x" << c.h;
        // A square output counts as portrait, since 1000 > 1000 is false.
        EXPECT_EQ(DesignFrame::Landscape(f), c.w > c.h) << c.w << "x" << c.h;
    }
}

// A panel with a title and a grid: the landscape step moves both, a tall frame
// puts the authored rects back, and what the panel's state changed meanwhile stays.
class ArrangementTest : public ::testing::Test {
protected:
    ArrangementTest() {
        panel = &root.AddChild("Panel");
        panel->rect = RectTransform::Stretch();
        title = &panel->AddChild("Title");
        title->rect = RectTransform::TopBand(100, 80, 48);
        title->Add<TextLabel>().fontSize = 76;
        grid = &panel->AddChild("Grid");
        grid->rect = RectTransform::TopBand(300, 600);
        grid->Add<GridLayout>().columns = 4;
        // Eight cells make two rows of four in portrait but one row of eight in landscape, so the
        // sixth cell shows which column count was used.
        for (int i = 0; i < 8; ++i) {
            grid->AddChild("Cell");
        }
        auto& arrangement = panel->Add<Arrangement>();
        // Asking for "Title" twice must give the same node both times, as the second call only
        // adds the font size to the rect set by the first.
        arrangement.landscape = [this](Arrangement& a, UiNode& /*node*/, const Rect& frame) {
            ++landscapeCalls;
            a.Change("Title").rect = RectTransform::Box(frame.w / 2, 150, frame.w / 2 - 48, 80);
            a.Change("Title").Get<TextLabel>().fontSize = 60;
            UiNode& g = a.Change("Grid");
            g.rect = RectTransform::Box(48, 150, frame.w / 2 - 96, frame.h - 200);
            g.Get<GridLayout>().columns = 8;
        };
    }

    // Takes an output size, not a frame, so 360x640 and 1080x1920 both lay out as 1080x1920.
    void LayOut(int w, int h) { Layout::Apply(root, DesignFrame::For(w, h)); }

    UiNode root{"Root"};
    UiNode* panel = nullptr;
    UiNode* title = nullptr;
    UiNode* grid = nullptr;
    int landscapeCalls = 0;
};

TEST_F(ArrangementTest, LandscapeMovesAndPortraitPutsBack) {
    LayOut(1080, 1920);
    const Rect portraitTitle = title->WorldRect();
    const Rect portraitCell = grid->Child(5).WorldRect();
    EXPECT_EQ(landscapeCalls, 0);

    LayOut(1920, 1080);
    EXPECT_EQ(landscapeCalls, 1);
    EXPECT_FLOAT_EQ(title->WorldRect().x, 960);
    EXPECT_FLOAT_EQ(title->Get<TextLabel>().fontSize, 60);
    // Eight columns: the sixth cell shares the first row.
    EXPECT_FLOAT_EQ(grid->Child(5).WorldRect().y, grid->Child(0).WorldRect().y);

    // The same frame again changes nothing; another landscape size arranges again.
    LayOut(1920, 1080);
    EXPECT_EQ(landscapeCalls, 1);
    // This output gives a 1920x1200 frame, so the grid is 1200 - 200 = 1000 high.
    LayOut(1280, 800);
    EXPECT_EQ(landscapeCalls, 2);
    EXPECT_FLOAT_EQ(grid->WorldRect().h, 1000);

    LayOut(360, 640);
    EXPECT_EQ(title->WorldRect(), portraitTitle);
    EXPECT_EQ(grid->Child(5).WorldRect(), portraitCell);
    EXPECT_FLOAT_EQ(title->Get<TextLabel>().fontSize, 76);
    EXPECT_EQ(grid->Get<GridLayout>().columns, 4);
}

TEST_F(ArrangementTest, StateOutsideTheChangedNodesSurvivesTheSwitch) {
    LayOut(1080, 1920);
    grid->Child(7).SetActive(false);
    LayOut(1920, 1080);
    grid->Child(6).SetActive(false);
    // The title is itself a changed node, yet its text must survive: going back restores the
    // values the step set, not the whole label.
    title->Get<TextLabel>().text = "changed in landscape";
    LayOut(1080, 1920);
    EXPECT_FALSE(grid->Child(7).ActiveSelf());
    EXPECT_FALSE(grid->Child(6).ActiveSelf());
    EXPECT_EQ(title->Get<TextLabel>().text, "changed in landscape");
    EXPECT_EQ(grid->ChildCount(), 8U);
}

TEST_F(ArrangementTest, AMissingNameIsReportedAndTheLayoutGoesOn) {
    // Replaces the fixture's step before the first layout, so the title still has its authored top
    // of 100.
    panel->Get<Arrangement>().landscape = [](Arrangement& a, UiNode&, const Rect&) { a.Change("Nothing"); };
    EXPECT_NO_THROW(LayOut(1920, 1080));
    EXPECT_FLOAT_EQ(title->WorldRect().y, 100);
}

}  // namespace
}  // namespace plat
