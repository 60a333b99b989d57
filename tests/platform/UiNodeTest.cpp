/*
 * Builds small node trees directly, without an app or frames, and checks lookup, activity, cloning
 * and rectangle sizes. The root is a local that owns its descendants, and AddChild hands back
 * references into the tree that stay good while siblings are added or removed. Changes take effect
 * at once, so each test asks the tree right after altering it.
 */
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/UiNode.h"

namespace {

using plat::UiNode;

// A script with a field and a runtime listener, to see what cloning keeps.
class Marker : public plat::Script<Marker> {
public:
    int value = 0;
};

TEST(UiNodeTree, ChildrenKeepOrderAndIndices) {
    UiNode root("root");
    UiNode& a = root.AddChild("a");
    UiNode& b = root.AddChild("b");
    UiNode& c = root.AddChild("c");
    EXPECT_EQ(a.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 2);
    // The gap closes immediately: c moves from index 2 to 1. From here on b must not be used.
    b.Destroy();
    EXPECT_EQ(root.ChildCount(), 2U);
    EXPECT_EQ(&root.Child(1), &c);
    EXPECT_EQ(c.SiblingIndex(), 1);
    // An index out of range throws, whereas FindChild answers an unknown name with nullptr.
    EXPECT_THROW((void)root.Child(2), plat::MissingError);
}

TEST(UiNodeTree, FindChildIsExactAndDirect) {
    UiNode root("root");
    UiNode& panel = root.AddChild("Panel");
    panel.AddChild("60");
    EXPECT_EQ(root.FindChild("panel"), nullptr);  // case matters
    EXPECT_EQ(root.FindChild("60"), nullptr);     // grandchildren are not children
    EXPECT_EQ(panel.FindChild("60"), &panel.Child(0));
}

TEST(UiNodeTree, FindActiveSkipsInactiveBranches) {
    UiNode root("root");
    UiNode& hidden = root.AddChild("hidden");
    hidden.AddChild("target");
    UiNode& shown = root.AddChild("shown");
    UiNode& second = shown.AddChild("target");
    // Both targets are active here, and the one under the earlier sibling wins.
    EXPECT_EQ(root.FindActive("target"), &hidden.Child(0));
    hidden.SetActive(false);
    EXPECT_EQ(root.FindActive("target"), &second);
    shown.SetActive(false);
    EXPECT_EQ(root.FindActive("target"), nullptr);
    // FindAny ignores the active flags, so it still finds a target with both branches off.
    EXPECT_NE(root.FindAny("target"), nullptr);
}

TEST(UiNodeTree, ActiveInHierarchyFollowsAncestors) {
    UiNode root("root");
    UiNode& panel = root.AddChild("panel");
    UiNode& leaf = panel.AddChild("leaf");
    panel.SetActive(false);
    // A node's own flag is not touched by its parent's, which is why turning the panel on again is
    // enough to bring the leaf back.
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    panel.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

// A clone takes over the tag, the active flag, script fields, widgets and children. Listeners are
// left behind, so whoever clones a template has to add them to the copy.
TEST(UiNodeClone, CopiesWidgetsScriptsFlagsButNotListeners) {
    UiNode root("root");
    UiNode& templ = root.AddChild("template");
    templ.SetTag("InicioFila");
    templ.SetActive(false);
    templ.Add<plat::Button>().onClick.Add([] {});
    templ.AddScript<Marker>().value = 7;
    templ.AddChild("label").Add<plat::TextLabel>().text = "x";
    UiNode& parent = root.AddChild("parent");
    parent.AddChild("first");

    UiNode& copy = templ.CloneInto(parent);

    // The copy is appended after the children already there, so it follows "first".
    EXPECT_EQ(copy.SiblingIndex(), 1);
    EXPECT_EQ(copy.Tag(), "InicioFila");
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetScript<Marker>().value, 7);
    // Scripts and widgets know their node. In the copy that link must lead to the copy, not back
    // to the template.
    EXPECT_EQ(&copy.GetScript<Marker>().Node(), &copy);
    EXPECT_EQ(copy.Get<plat::Button>().onClick.Count(), 0U);
    EXPECT_EQ(&copy.Get<plat::Button>().Node(), &copy);
    EXPECT_EQ(copy.Child(0).Get<plat::TextLabel>().text, "x");
    // Editing the copy must leave the template as it was, so the children are copied and not
    // shared.
    copy.Child(0).Get<plat::TextLabel>().text = "y";
    EXPECT_EQ(templ.Child(0).Get<plat::TextLabel>().text, "x");
}

TEST(UiNodeWidgets, MissingWidgetNamesTheNode) {
    UiNode root("root");
    UiNode& n = root.AddChild("Boton");
    try {
        (void)n.Get<plat::Button>();
        // Reached only when Get does not throw; without it the test would pass with no check made.
        FAIL() << "no error";
    } catch (const plat::MissingError& e) {
        EXPECT_NE(std::string(e.what()).find("root/Boton"), std::string::npos);
    }
}

// With stretched anchors the size is the parent's span plus sizeDelta. The root measures 1080 by
// 1920 here, so a height of 600 needs a sizeDelta.y of 600 - 1920 = -1320. The width and the
// anchors stay as they were.
TEST(UiNodeRect, HeightWithStretchedAnchorsIsTheGivenValue) {
    UiNode root("root");
    UiNode& area = root.AddChild("area");
    area.rect = plat::RectTransform::Stretch(0, 100, 0, 300);  // 1920 - 400 high
    ASSERT_FLOAT_EQ(area.ComputeRect().h, 1520);
    area.SetSizeWithCurrentAnchors(plat::Axis::Vertical, 600);
    EXPECT_FLOAT_EQ(area.ComputeRect().h, 600);
    EXPECT_FLOAT_EQ(area.ComputeRect().w, 1080);
    EXPECT_EQ(area.rect.anchorMin, (plat::Vec2{0, 0}));
    EXPECT_EQ(area.rect.anchorMax, (plat::Vec2{1, 1}));
}

}  // namespace
