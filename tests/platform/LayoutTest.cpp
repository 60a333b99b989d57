#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Layout.h"
#include "platform/TextMeasure.h"
#include "platform/TextScale.h"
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

// A measure of a font whose every character is half as wide as the size and a line as high.
struct MedidaFija : ::testing::Test {
    MedidaFija() {
        plat::TextMeasure::Install([](const std::string& text, float size, bool /*bold*/, float width) {
            const float perLine = std::floor(width / (size / 2));
            return size * std::ceil(static_cast<float>(text.size()) / perLine);
        });
    }
    ~MedidaFija() override {
        plat::TextMeasure::Install(nullptr);
        plat::TextScale::SetChosen(1);
    }
};

TEST_F(MedidaFija, AColumnGivesEachTextTheHeightItTakesAtTheChosenSizeAndKeepsTheAuthoredOne) {
    plat::UiNode root("root");
    plat::UiNode& column = root.AddChild("column");
    column.rect = plat::RectTransform::TopBand(0, 0);
    column.rect.sizeDelta.x = 1000 - 1080;  // 1000 wide
    auto& layout = column.Add<plat::VerticalLayout>();
    layout.spacing = 10;
    layout.fitHeight = true;
    // 40 characters of size 40 across 1000; a caption of 45 beside a 100-wide box, inset 20 above and below.
    plat::UiNode& label = column.AddChild("label");
    label.rect.sizeDelta = {0, 50};
    label.Add<plat::TextLabel>().text = std::string(40, 'a');
    label.Get<plat::TextLabel>().fontSize = 40;
    plat::UiNode& toggle = column.AddChild("toggle");
    toggle.rect.sizeDelta = {0, 60};
    plat::UiNode& caption = toggle.AddChild("caption");
    caption.rect = plat::RectTransform::Stretch(100, 20, 0, 20);
    caption.Add<plat::TextLabel>().text = std::string(45, 'b');
    caption.Get<plat::TextLabel>().fontSize = 20;
    plat::UiNode& after = column.AddChild("after");
    after.rect.sizeDelta = {0, 30};

    struct Caso {
        float chosen;
        float label;
        float toggle;
    };
    // 100 %: one line each, the authored heights hold them. 200 %: the label's
    // lines of 80 hold 25 characters, so two; the caption's one line of 40 takes 80 with its insets.
    const Caso casos[] = {{1, 50, 60}, {2, 160, 80}, {1, 50, 60}};
    for (const Caso& c : casos) {
        plat::TextScale::SetChosen(c.chosen);
        plat::Layout::Apply(root, {0, 0, 1080, 1920});
        EXPECT_FLOAT_EQ(label.WorldRect().h, c.label) << c.chosen;
        EXPECT_FLOAT_EQ(toggle.WorldRect().h, c.toggle) << c.chosen;
        EXPECT_FLOAT_EQ(toggle.WorldRect().y, c.label + 10) << c.chosen;
        EXPECT_FLOAT_EQ(after.WorldRect().y, c.label + 10 + c.toggle + 10) << c.chosen;
        EXPECT_FLOAT_EQ(column.WorldRect().h, c.label + c.toggle + 30 + 20) << c.chosen;
        // What was authored stays, so a smaller size gives the room back.
        EXPECT_FLOAT_EQ(label.rect.sizeDelta.y, 50);
        EXPECT_FLOAT_EQ(toggle.rect.sizeDelta.y, 60);
    }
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
        {1200, 0, wide, {906, 200, 12, 300}},    // half shows: half the bar, at the top
        {1200, 600, wide, {906, 500, 12, 300}},  // scrolled to the end
        {1200, 300, wide, {906, 350, 12, 300}},  // in the middle
        {60000, 0, wide, {906, 200, 12, 48}},    // a long list: never thinner than a finger's trace
        {1200, 0, view, {882, 200, 12, 300}},    // no room beside: inside the right edge
    };
    for (const Case& c : cases) {
        plat::ScrollView scroll;
        scroll.offset = c.offset;
        const plat::Rect t = scroll.Thumb(view, c.content, c.room);
        EXPECT_EQ(t, c.thumb) << c.content << " at " << c.offset << ": " << t.x << "," << t.y << " " << t.w << "x"
                              << t.h;
    }
    // A footer drawn over the view's foot: the bar runs only along what shows above it.
    plat::ScrollView under;
    under.bottomInset = 200;
    under.offset = 600;
    EXPECT_EQ(under.Thumb(view, 1200, wide), (plat::Rect{906, 400, 12, 200}));
}
