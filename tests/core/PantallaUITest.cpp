/*
 * Checks the AAUtil screen helpers against small plat::UiNode trees built in memory. Boton
 * supplies the buttons for the colour, caption and row cases, while the height case uses a
 * stretched area. A case changes the tree through a helper and then compares both what had to
 * change and what had to stay.
 */
#include <gtest/gtest.h>

#include "core/AAUtil.h"
#include "platform/UiNode.h"

namespace {

// The two labels start with different texts, so a helper that writes to the wrong child is caught.
// The returned reference belongs to parent's tree and must not outlive it.
plat::UiNode& Boton(plat::UiNode& parent, const std::string& name, bool interactable) {
    plat::UiNode& n = parent.AddChild(name);
    n.Add<plat::Button>().interactable = interactable;
    n.AddChild("caption").Add<plat::TextLabel>().text = "old";
    n.AddChild("second").Add<plat::TextLabel>().text = "keep";
    return n;
}

TEST(ScreenHelpers, NormalColourChangesAloneInTheColourBlock) {
    plat::UiNode root("root");
    plat::UiNode& b = Boton(root, "b", true);
    plat::ColorBlock before = b.Get<plat::Button>().colors;
    // Set before the call, so that the whole-block comparison also covers a highlight and a fade
    // chosen here.
    before.highlighted = {0.1F, 0.2F, 0.3F, 1};
    before.fadeDuration = 0.4F;
    b.Get<plat::Button>().colors = before;
    AAUtil().CambiarColorAButton_UI(b, {1, 0, 0, 1});
    plat::ColorBlock expected = before;
    expected.normal = {1, 0, 0, 1};
    EXPECT_EQ(b.Get<plat::Button>().colors, expected);
}

TEST(ScreenHelpers, CaptionIsTheLabelOfChildZeroOnly) {
    plat::UiNode root("root");
    plat::UiNode& b = Boton(root, "b", true);
    AAUtil().CambiarTextoAButton_UI(b, "new");
    EXPECT_EQ(b.Child(0).Get<plat::TextLabel>().text, "new");
    EXPECT_EQ(b.Child(1).Get<plat::TextLabel>().text, "keep");
    EXPECT_THROW(AAUtil().CambiarTextoATexto_UI(b, "x"), plat::MissingError);  // no label on the node itself
}

TEST(ScreenHelpers, ARowNeverEnablesADisabledButton) {
    plat::UiNode root("root");
    plat::UiNode& row = root.AddChild("row");
    for (const bool on : {true, false, true}) {
        Boton(row, "b", on);
    }
    auto flags = [&] {
        std::vector<bool> v;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            v.push_back(row.Child(i).Get<plat::Button>().interactable);
        }
        return v;
    };
    AAUtil().CambiarPropiedadInteractableAButtons_UI(row, true);
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, true}));
    AAUtil().CambiarPropiedadInteractableAButtons_UI(row, false);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
    // The outcome is that of request AND current flag: true with false stays false, so a row
    // switched off cannot be switched on again this way.
    AAUtil().CambiarPropiedadInteractableAButtons_UI(row, true);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
    row.AddChild("no button");
    EXPECT_THROW(AAUtil().CambiarPropiedadInteractableAButtons_UI(row, false), plat::MissingError);
}

TEST(ScreenHelpers, HeightChangeKeepsAnchorsWidthAndPosition) {
    plat::UiNode root("root");
    plat::UiNode& area = root.AddChild("area");
    area.rect = plat::RectTransform::Stretch(20, 300, 20, 500);
    const plat::Rect before = area.ComputeRect();
    AAUtil().CambiarEscalaEnY_ATransform_UI(area, 900);
    const plat::Rect after = area.ComputeRect();
    EXPECT_FLOAT_EQ(after.h, 900);
    EXPECT_FLOAT_EQ(after.w, before.w);
    EXPECT_FLOAT_EQ(after.x, before.x);
    // Comparing centres, y plus half the height, lets y move as the height grows to 900.
    EXPECT_FLOAT_EQ(after.y + after.h / 2, before.y + before.h / 2);  // the pivot stays where it was
}

}  // namespace
