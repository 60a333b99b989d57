#include <gtest/gtest.h>

#include "platform/Layout.h"
#include "platform/UiNode.h"

namespace {

TEST(LayoutGroups, GridPlacesOnlyActiveChildrenRowByRow) {
    plat::UiNode root("root");
    plat::UiNode& grid = root.AddChild("grid");
    grid.rect = plat::RectTransform::At(0, 0, 340, 1000, 0, 0);
    grid.rect.pivot = {0, 0};
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = 3;
    layout.cellSize = {100, 50};
    layout.spacing = {20, 10};
    layout.centerRows = false;
    for (int i = 0; i < 5; ++i) {
        grid.AddChild(std::to_string(i));
    }
    grid.Child(1).SetActive(false);
    plat::Layout::Apply(root, {0, 0, 1080, 1920});
    EXPECT_EQ(grid.Child(0).WorldRect(), (plat::Rect{0, 0, 100, 50}));
    EXPECT_EQ(grid.Child(2).WorldRect(), (plat::Rect{120, 0, 100, 50}));  // takes the hidden one's place
    EXPECT_EQ(grid.Child(3).WorldRect(), (plat::Rect{240, 0, 100, 50}));
    EXPECT_EQ(grid.Child(4).WorldRect(), (plat::Rect{0, 60, 100, 50}));
}

TEST(LayoutGroups, ACenteredGridWithFewerChildrenThanColumnsIsCentredOnThem) {
    plat::UiNode root("root");
    plat::UiNode& grid = root.AddChild("grid");
    grid.rect = plat::RectTransform::At(0, 0, 700, 300, 0, 0);
    grid.rect.pivot = {0, 0};
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = 6;
    layout.cellSize = {100, 100};
    layout.spacing = {20, 20};
    for (int i = 0; i < 2; ++i) {
        grid.AddChild(std::to_string(i));
    }
    plat::Layout::Apply(root, {0, 0, 1080, 1920});
    // Two cells and one gap are 220 wide: (700 - 220) / 2 = 240 from the left.
    EXPECT_EQ(grid.Child(0).WorldRect(), (plat::Rect{240, 0, 100, 100}));
    EXPECT_EQ(grid.Child(1).WorldRect(), (plat::Rect{360, 0, 100, 100}));
    for (int i = 2; i < 8; ++i) {
        grid.AddChild(std::to_string(i));
    }
    plat::Layout::Apply(root, {0, 0, 1080, 1920});
    // A full row of six is 700 wide: it starts at the left edge, the second row under it.
    EXPECT_EQ(grid.Child(0).WorldRect(), (plat::Rect{0, 0, 100, 100}));
    EXPECT_EQ(grid.Child(6).WorldRect(), (plat::Rect{0, 120, 100, 100}));
}

TEST(LayoutGroups, VerticalStacksActiveChildrenAndFitsItsHeight) {
    plat::UiNode root("root");
    plat::UiNode& list = root.AddChild("list");
    list.rect = plat::RectTransform::TopBand(100, 0, 40);
    auto& layout = list.Add<plat::VerticalLayout>();
    layout.spacing = 10;
    layout.padding = {5, 5, 5, 5};
    layout.fitHeight = true;
    for (float h : {50.0F, 70.0F, 30.0F}) {
        list.AddChild("row").rect.sizeDelta = {0, h};
    }
    list.Child(1).SetActive(false);
    plat::Layout::Apply(root, {0, 0, 1080, 1920});
    EXPECT_EQ(list.Child(0).WorldRect(), (plat::Rect{45, 105, 990, 50}));
    EXPECT_EQ(list.Child(2).WorldRect(), (plat::Rect{45, 165, 990, 30}));
    EXPECT_FLOAT_EQ(list.WorldRect().h, 5 + 50 + 10 + 30 + 5);
}

TEST(RectPlacement, AnchorsPivotAndOffsets) {
    const plat::Rect parent{100, 200, 400, 800};
    plat::RectTransform t = plat::RectTransform::At(0.5F, 1, 100, 40, 0, -30);
    EXPECT_EQ(t.Place(parent), (plat::Rect{250, 950, 100, 40}));
    EXPECT_EQ(plat::RectTransform::Stretch(10, 20, 30, 40).Place(parent), (plat::Rect{110, 220, 360, 740}));
    EXPECT_EQ(plat::RectTransform::TopBand(50, 100, 20).Place(parent), (plat::Rect{120, 250, 360, 100}));
}

}  // namespace

// A list taller than its view shows a bar beside it (inside it where nothing
// may be drawn beside it) whose thumb follows the offset; a list that fits shows none.
TEST(ScrollBar, ShowsWhereTheListScrollsAndFollowsTheOffset) {
    struct Case {
        float content;
        float offset;
        plat::Rect room;
        plat::Rect thumb;
    };
    const plat::Rect view{100, 200, 800, 600};
    const plat::Rect wide{0, 0, 1080, 1920};
    const Case cases[] = {
        {600, 0, wide, {}},                      // it all shows
        {500, 0, wide, {}},                      // shorter than the view
        {1200, 0, wide, {904, 200, 10, 300}},    // half shows: half the bar, at the top
        {1200, 600, wide, {904, 500, 10, 300}},  // scrolled to the end
        {1200, 300, wide, {904, 350, 10, 300}},  // in the middle
        {60000, 0, wide, {904, 200, 10, 48}},    // a long list: never thinner than a finger's trace
        {1200, 0, view, {886, 200, 10, 300}},    // no room beside: inside the right edge
    };
    for (const Case& c : cases) {
        plat::ScrollView scroll;
        scroll.offset = c.offset;
        const plat::Rect t = scroll.Thumb(view, c.content, c.room);
        EXPECT_EQ(t, c.thumb) << c.content << " at " << c.offset << ": " << t.x << "," << t.y << " " << t.w << "x"
                              << t.h;
    }
}
