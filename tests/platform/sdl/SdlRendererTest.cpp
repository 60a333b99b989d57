/*
 * Draws small trees of UI nodes into an offscreen surface and checks the colours of single pixels.
 * Tests place nodes in reference units, Draw lays the tree out and renders it, and At turns a
 * reference point back into a pixel to read. Layout has to come before rendering, so a test that
 * changes a node calls Draw again before it looks. Two derived fixtures change only the output
 * size: one to get bars beside the frame, one to make text large enough to count its pixels. The
 * palette is shared by the whole process, so the test that sets it also puts it back.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Errors.h"
#include "platform/Layout.h"
#include "platform/Palette.h"
#include "platform/UiNode.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace plat::sdl {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBars{0, 0, 0, 1};

// Compares red, green and blue but not alpha. The wanted colour goes through the renderer's own
// conversion, and the tolerance takes up rounding in blends such as half black over white.
bool Near(SDL_Color got, Color want, int tolerance = 3) {
    const SDL_Color w = SdlRenderer::ToSdl(want);
    return std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
           std::abs(got.b - w.b) <= tolerance;
}

std::string Show(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A small frame (a fifth of the reference size) on white, with black bars.
class RendererTest : public ::testing::Test {
protected:
    // The default of 216x384 is the 1080x1920 reference divided by five, so five reference units
    // make one pixel and the frame fills the output with no bars. Derived fixtures pass another
    // size.
    explicit RendererTest(int w = 216, int h = 384) : offscreen(w, h) {
        offscreen.Drawer().SetBackground(kWhite, kBars);
    }

    // With anchor and pivot at the top left, r is measured from the parent's top left corner, so
    // nested boxes use their parent's coordinates.
    UiNode& Box(UiNode& parent, const std::string& name, Rect r, Color color) {
        UiNode& node = parent.AddChild(name);
        node.rect = RectTransform::At(0, 0, r.w, r.h);
        node.rect.pivot = {0, 0};
        node.rect.anchoredPosition = {r.x, r.y};
        node.Add<Image>().color = color;
        return node;
    }

    // The layout runs again on each call, so a rect or scroll offset changed since the last call
    // takes effect.
    void Draw() {
        Layout::Apply(root, Rect{0, 0, kReferenceWidth, kReferenceHeight});
        offscreen.Render(root);
    }

    // The pixel at a point given in reference units.
    [[nodiscard]] SDL_Color At(float x, float y) const {
        const Letterbox box = Letterbox::Fit(offscreen.Surface()->w, offscreen.Surface()->h);
        const PixelRect p = box.ToPixels(Rect{x, y, 0, 0});
        return offscreen.PixelAt(p.x, p.y);
    }

    UiNode root{"Root"};
    OffscreenRenderer offscreen;
};

TEST_F(RendererTest, PanelsDrawTheirColourInsideTheirRectOnly) {
    // The panel covers x 100..500 and y 200..500. The two white points lie 50 units to its left
    // and 50 below it.
    Box(root, "Panel", {100, 200, 400, 300}, kRed);
    Draw();
    EXPECT_TRUE(Near(At(300, 350), kRed)) << Show(At(300, 350));
    EXPECT_TRUE(Near(At(50, 350), kWhite));
    EXPECT_TRUE(Near(At(300, 550), kWhite));
}

TEST_F(RendererTest, LaterChildrenDrawOverEarlierOnes) {
    Box(root, "Under", {0, 0, 600, 600}, kRed);
    Box(root, "Over", {200, 200, 200, 200}, kBlue);
    Draw();
    EXPECT_TRUE(Near(At(300, 300), kBlue));
    EXPECT_TRUE(Near(At(100, 100), kRed));
}

TEST_F(RendererTest, InactiveNodesAndTheirChildrenAreNotDrawn) {
    UiNode& hidden = Box(root, "Hidden", {0, 0, 600, 600}, kRed);
    Box(hidden, "Child", {0, 0, 100, 100}, kBlue);
    hidden.SetActive(false);
    Draw();
    // The first point is covered by the parent alone and the second by the child too, so a child
    // drawn on its own would show up as blue.
    EXPECT_TRUE(Near(At(300, 300), kWhite));
    EXPECT_TRUE(Near(At(50, 50), kWhite));
}

TEST_F(RendererTest, ButtonTintMultipliesTheImageColourByState) {
    // The yellow image (1, 1, 0) times the normal tint (1, 0.5, 1) gives (1, 0.5, 0), and times
    // the pressed tint (0.5, 1, 1) gives (0.5, 1, 0).
    UiNode& node = Box(root, "Button", {100, 100, 400, 200}, Color{1, 1, 0, 1});
    Button& button = node.Add<Button>();
    button.colors.normal = Color{1, 0.5F, 1, 1};
    button.colors.pressed = Color{0.5F, 1, 1, 1};
    button.colors.disabled = Color{0, 0, 0, 0.5F};
    Draw();
    EXPECT_TRUE(Near(At(300, 200), Color{1, 0.5F, 0, 1})) << "normal " << Show(At(300, 200));
    button.pressedDown = true;
    Draw();
    EXPECT_TRUE(Near(At(300, 200), Color{0.5F, 1, 0, 1})) << "pressed " << Show(At(300, 200));
    // The button is still pressed here, so this also shows that the disabled tint wins over the
    // pressed one.
    button.interactable = false;
    Draw();
    // Black at half alpha over white.
    EXPECT_TRUE(Near(At(300, 200), Color{0.5F, 0.5F, 0.5F, 1})) << "disabled " << Show(At(300, 200));
}

TEST_F(RendererTest, RawImageAlphaAboveOneIsDrawnAsOne) {
    UiNode& node = root.AddChild("Banner");
    node.rect = RectTransform::Stretch();
    RawImage& raw = node.Add<RawImage>();
    // An alpha above one has to be limited before it becomes a byte; 5.25 must look the same as 1,
    // with no white showing through.
    raw.color = Color{0, 0, 1, 5.25F};
    Draw();
    EXPECT_TRUE(Near(At(540, 960), kBlue)) << Show(At(540, 960));
    raw.color.a = 0.5F;
    Draw();
    EXPECT_TRUE(Near(At(540, 960), Color{0.5F, 0.5F, 1, 1})) << Show(At(540, 960));
}

TEST_F(RendererTest, RoundedCornersLeaveTheCornerPixelsUnfilled) {
    UiNode& node = Box(root, "Card", {100, 100, 600, 400}, kRed);
    // The corner circle has its centre at (200, 200). Point (102, 102) is about 139 units from it,
    // beyond the radius of 100, so it stays white. The two red points lie close to the straight
    // parts of the left and top edges, which are filled as usual.
    node.Get<Image>().cornerRadius = 100;
    Draw();
    EXPECT_TRUE(Near(At(102, 102), kWhite)) << Show(At(102, 102));
    EXPECT_TRUE(Near(At(130, 300), kRed));
    EXPECT_TRUE(Near(At(400, 104), kRed));
}

TEST_F(RendererTest, OutlineIsDrawnInsideTheEdge) {
    UiNode& node = Box(root, "Card", {100, 100, 600, 400}, kWhite);
    Image& image = node.Get<Image>();
    image.outline = kBlue;
    // Twenty units are four pixels, measured inwards from the left edge at x = 100. So x = 106 is
    // in the outline, while x = 90 stays background because the outline doesn't grow outwards.
    image.outlineWidth = 20;
    Draw();
    EXPECT_TRUE(Near(At(106, 300), kBlue)) << Show(At(106, 300));
    EXPECT_TRUE(Near(At(400, 300), kWhite));
    EXPECT_TRUE(Near(At(90, 300), kWhite));
}

TEST_F(RendererTest, ScrollViewClipsItsContent) {
    UiNode& view = Box(root, "View", {0, 500, 1080, 400}, kWhite);
    view.Add<ScrollView>();
    // The view shows y 500..900, but the content reaches down to 1700 and the row sits at
    // 1100..1200. Both of the lower points would be coloured if the clip were missing.
    UiNode& content = Box(view, "Content", {0, 0, 1080, 1200}, kGreen);
    Box(content, "Row", {0, 600, 1080, 100}, kRed);
    Draw();
    EXPECT_TRUE(Near(At(540, 700), kGreen));
    EXPECT_TRUE(Near(At(540, 1000), kWhite)) << "content below the viewport " << Show(At(540, 1000));
    EXPECT_TRUE(Near(At(540, 1150), kWhite)) << "row below the viewport";
    // An offset of 400 moves the row up to y 700..800, inside the view.
    view.Get<ScrollView>().offset = 400;
    Draw();
    EXPECT_TRUE(Near(At(540, 750), kRed)) << "row scrolled into view " << Show(At(540, 750));
}

// The bar that shows a view scrolls: over its right edge while the content is
// taller than the view, moving down with the offset; beside the view where there is
// room around it; none while the content fits.
TEST_F(RendererTest, AScrollViewShowsABarOnlyWhileItsContentIsTaller) {
    UiNode& view = Box(root, "View", {0, 500, 1080, 400}, kWhite);
    view.Add<ScrollView>().indicatorColor = kBlue;
    UiNode& content = Box(view, "Content", {0, 0, 1080, 1200}, kGreen);
    // The middle of the bar, counted back from the view's right edge. The view is as wide as the
    // screen, so the bar has to lie over the content.
    const float x = 1080 - ScrollView::kIndicatorGap - ScrollView::kIndicatorWidth / 2;
    Draw();
    EXPECT_TRUE(Near(At(x, 520), kBlue)) << Show(At(x, 520));
    EXPECT_TRUE(Near(At(x, 880), kGreen)) << "the bar is a third of the view " << Show(At(x, 880));
    // 800 is the furthest this content scrolls: 1200 of content less 400 of view. The bar, about
    // 133 units long, then ends at the bottom of the view.
    view.Get<ScrollView>().offset = 800;
    Draw();
    EXPECT_TRUE(Near(At(x, 880), kBlue)) << "scrolled to the end " << Show(At(x, 880));
    EXPECT_TRUE(Near(At(x, 520), kGreen)) << Show(At(x, 520));
    // The offset is still 800 from the step before, yet content of 300 in a view of 400 has to
    // appear at the top. It covers y 500..800, so the point at 880 shows the view's own white.
    content.rect.sizeDelta.y = 300;
    Draw();
    EXPECT_TRUE(Near(At(x, 520), kGreen)) << "content that fits " << Show(At(x, 520));
    EXPECT_TRUE(Near(At(x, 880), kWhite)) << Show(At(x, 880));

    // This list ends at x = 900 and leaves 180 units free on its right, so the bar moves outside
    // and leaves the rows uncovered.
    UiNode& list = Box(root, "List", {100, 1000, 800, 400}, kWhite);
    list.Add<ScrollView>().indicatorColor = kBlue;
    Box(list, "Rows", {0, 0, 800, 1200}, kGreen);
    Draw();
    const float beside = 900 + ScrollView::kIndicatorGap + ScrollView::kIndicatorWidth / 2;
    EXPECT_TRUE(Near(At(beside, 1020), kBlue)) << "beside a list with room around it " << Show(At(beside, 1020));
    EXPECT_TRUE(Near(At(890, 1020), kGreen)) << "nothing over the list's rows " << Show(At(890, 1020));
}

// Another theme draws each colour of its palette as its counterpart, keeping the
// alpha; colours it does not name are drawn as authored.
TEST_F(RendererTest, AThemesPaletteMapsTheColoursAsTheyAreDrawn) {
    Box(root, "Red", {0, 0, 540, 400}, kRed);
    Box(root, "Green", {540, 0, 540, 400}, kGreen);
    Box(root, "HalfRed", {0, 600, 540, 400}, Color{1, 0, 0, 0.5F});
    // The entry for red also has to match the half-transparent red: only the hue is swapped, and
    // the alpha of 0.5 stays with the node.
    Palette::Set({{kRed, kBlue}});
    Draw();
    // Reset right after drawing, since the checks read finished pixels and later tests count on
    // the authored colours. The second Draw shows that the nodes themselves were never changed.
    Palette::Set({});
    EXPECT_TRUE(Near(At(270, 200), kBlue)) << Show(At(270, 200));
    EXPECT_TRUE(Near(At(800, 200), kGreen)) << Show(At(800, 200));
    EXPECT_TRUE(Near(At(270, 800), Color{0.5F, 0.5F, 1, 1})) << "blue at half over white " << Show(At(270, 800));
    Draw();
    EXPECT_TRUE(Near(At(270, 200), kRed)) << "the authored palette again " << Show(At(270, 200));
}

TEST_F(RendererTest, CheckboxIsFilledOnlyWhenOn) {
    UiNode& node = root.AddChild("Check");
    // The last two arguments place the centre, so the box covers 100..300 both ways.
    node.rect = RectTransform::At(0, 0, 200, 200, 200, 200);
    Toggle& toggle = node.Add<Toggle>();
    toggle.onColor = kBlue;
    toggle.offColor = kGreen;
    toggle.markColor = kWhite;
    Draw();
    EXPECT_TRUE(Near(At(150, 150), kGreen)) << Show(At(150, 150));
    toggle.SetIsOnWithoutNotify(true);
    Draw();
    // Away from the mark, inside the box.
    EXPECT_TRUE(Near(At(120, 165), kBlue)) << Show(At(120, 165));
}

TEST_F(RendererTest, SwitchKnobMovesToTheEndWhenOn) {
    UiNode& node = root.AddChild("Switch");
    // A centre of x = 275 and a width of 350 put the pill at x 100..450. The knob's centre is half
    // the height of 200 from either end: x = 200 when off and x = 350 when on.
    node.rect = RectTransform::At(0, 0, 350, 200, 175 + 100, 200);
    Toggle& toggle = node.Add<Toggle>();
    toggle.style = ToggleStyle::Switch;
    toggle.onColor = kBlue;
    toggle.offColor = kGreen;
    toggle.markColor = kRed;
    Draw();
    EXPECT_TRUE(Near(At(200, 200), kRed)) << "knob at the start " << Show(At(200, 200));
    EXPECT_TRUE(Near(At(350, 200), kGreen));
    toggle.SetIsOnWithoutNotify(true);
    Draw();
    EXPECT_TRUE(Near(At(350, 200), kRed)) << "knob at the end " << Show(At(350, 200));
    EXPECT_TRUE(Near(At(200, 200), kBlue));
}

// Off, the pill and its knob carry the unchecked box's edge, so a dark fill on a
// dark panel still shows the switch and where it stands.
TEST_F(RendererTest, ASwitchThatIsOffIsEdgedAsAnUncheckedBox) {
    UiNode& node = root.AddChild("Switch");
    node.rect = RectTransform::At(0, 0, 350, 200, 175 + 100, 200);
    Toggle& toggle = node.Add<Toggle>();
    toggle.style = ToggleStyle::Switch;
    toggle.onColor = kBlue;
    toggle.offColor = kGreen;
    toggle.markColor = kRed;
    Draw();
    // The edge is the on colour laid over the fill at kOutlineAlpha. Blue over the green pill
    // gives (0, 1 - a, a), and blue over the red knob gives (1 - a, 0, a), where a is that alpha.
    const Color edge{0, 1 - Toggle::kOutlineAlpha, Toggle::kOutlineAlpha, 1};
    // The pill starts at x = 100, or pixel 20, and x = 104 still falls in that first column. The
    // knob is set in from the pill, so its edge is read further right, at x = 124.
    EXPECT_TRUE(Near(At(104, 200), edge, 12)) << "the pill's edge " << Show(At(104, 200));
    const Color knobEdge{1 - Toggle::kOutlineAlpha, 0, Toggle::kOutlineAlpha, 1};
    EXPECT_TRUE(Near(At(124, 200), knobEdge, 12)) << "the knob's edge " << Show(At(124, 200));
    toggle.SetIsOnWithoutNotify(true);
    Draw();
    EXPECT_TRUE(Near(At(104, 200), kBlue)) << "on: filled, no edge " << Show(At(104, 200));
}

TEST_F(RendererTest, SliderIsFilledUpToItsHandle) {
    UiNode& node = root.AddChild("Slider");
    node.rect = RectTransform::At(0, 0, 800, 100, 540, 400);
    Slider& slider = node.Add<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.trackColor = kGreen;
    slider.fillColor = kBlue;
    slider.handleColor = kRed;
    // Five on a scale of 0 to 10 is halfway. The slider runs from x = 140 to 940, so the handle
    // sits at 540 with fill to its left and bare track to its right.
    slider.SetValueWithoutNotify(5);
    Draw();
    EXPECT_TRUE(Near(At(300, 400), kBlue)) << Show(At(300, 400));
    EXPECT_TRUE(Near(At(540, 400), kRed)) << "handle in the middle";
    EXPECT_TRUE(Near(At(800, 400), kGreen));
}

TEST_F(RendererTest, MissingPictureIsDrawnAsAPlainShape) {
    UiNode& node = Box(root, "Icon", {0, 0, 500, 500}, kRed);
    // A sprite that can't be loaded must not stop the frame or leave a hole; the image's own
    // colour fills the rect.
    node.Get<Image>().sprite = "../no-such-picture";
    Draw();
    EXPECT_TRUE(Near(At(250, 250), kRed));
}

TEST_F(RendererTest, SavePngWritesTheFrame) {
    Box(root, "Panel", {0, 0, 540, 1920}, kRed);
    // SavePng renders the tree itself but relies on rects that are already laid out, so only the
    // layout is done here and not a full Draw.
    Layout::Apply(root, Rect{0, 0, kReferenceWidth, kReferenceHeight});
    const auto path =
        std::filesystem::temp_directory_path() / ("cantrelo-renderer-" + std::to_string(getpid()) + ".png");
    offscreen.SavePng(root, path.string());
    SDL_Surface* back = IMG_Load(path.string().c_str());
    // An assertion that ends the test, because the lines below read through this pointer.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 216);
    EXPECT_EQ(back->h, 384);
    // The loaded picture may have another pixel format, so it is converted to one with exactly
    // four bytes per pixel before its pixels are read as Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is counted in bytes, so the start of row 100 is found on a byte pointer and only
    // then read as pixels. The panel ends at x = 540, which is pixel 108: column 50 is inside it
    // and column 160 is not.
    const auto* row = static_cast<const Uint8*>(argb->pixels) + 100 * static_cast<std::ptrdiff_t>(argb->pitch);
    SDL_Color left;
    SDL_Color right;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[50], argb->format, &left.r, &left.g, &left.b, &left.a);
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[160], argb->format, &right.r, &right.g, &right.b, &right.a);
    EXPECT_TRUE(Near(left, kRed));
    EXPECT_TRUE(Near(right, kWhite));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
    EXPECT_THROW(offscreen.SavePng(root, "/nonexistent-dir/x.png"), FileError);
}

// A portrait output wider than 9:16: the frame (216 wide) sits in the middle between bars.
class LetterboxedRendererTest : public RendererTest {
protected:
    // The frame stays 216 wide in an output of 360, which leaves a bar of 72 pixels on either
    // side.
    LetterboxedRendererTest() : RendererTest(360, 384) {}
};

TEST_F(LetterboxedRendererTest, BarsShowBesideTheFrameAndNothingDrawsInThem) {
    UiNode& full = root.AddChild("Wide");
    // The node reaches 500 units past each side, which is 100 pixels and more than the bar's 72,
    // so without clipping it would cover both bars completely.
    full.rect = RectTransform::Stretch(-500, 0, -500, 0);
    full.Add<Image>().color = kRed;
    Draw();
    EXPECT_TRUE(Near(offscreen.PixelAt(10, 200), kBars)) << Show(offscreen.PixelAt(10, 200));
    EXPECT_TRUE(Near(offscreen.PixelAt(350, 200), kBars));
    EXPECT_TRUE(Near(offscreen.PixelAt(180, 200), kRed));
}

// Text at half the reference size, where glyphs are big enough to count.
class TextTest : public RendererTest {
protected:
    TextTest() : RendererTest(540, 960) {}

    UiNode& Label(const std::string& text, Rect r) {
        UiNode& node = root.AddChild("Label");
        node.rect = RectTransform::At(0, 0, r.w, r.h);
        node.rect.pivot = {0, 0};
        node.rect.anchoredPosition = {r.x, r.y};
        TextLabel& label = node.Add<TextLabel>();
        label.text = text;
        label.color = Color{0, 0, 0, 1};
        label.fontSize = 60;
        return node;
    }

    // Dark pixels inside (true) or outside (false) of a reference rect.
    int DarkPixels(const Rect& r, bool inside) const {
        // The rect is turned into pixels once and treated as half open, so its right and bottom
        // borders count as outside. At this size one pixel is two reference units.
        const PixelRect p = Letterbox::Fit(540, 960).ToPixels(r);
        int n = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const bool in = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                // Dark is judged by the red channel alone, which is enough for black text on a
                // white background; the faint edges of glyphs don't count.
                if (in == inside && offscreen.PixelAt(x, y).r < 128) {
                    ++n;
                }
            }
        }
        return n;
    }
};

TEST_F(TextTest, TextIsDrawnInsideItsLabelRect) {
    const Rect r{100, 400, 880, 300};
    Label("Tercera mayor", r);
    Draw();
    EXPECT_GT(DarkPixels(r, true), 200);
    EXPECT_EQ(DarkPixels(r, false), 0);
}

TEST_F(TextTest, LongTextWrapsInsideTheWidth) {
    // The sentence is far too long for 480 units at this font size. On a single line it would run
    // out of the rect and leave dark pixels outside.
    const Rect r{300, 200, 480, 1200};
    UiNode& node = Label("Escucha el intervalo y elige la respuesta correcta de la lista", r);
    node.Get<TextLabel>().vAlign = VAlign::Top;
    Draw();
    EXPECT_GT(DarkPixels(r, true), 200);
    EXPECT_EQ(DarkPixels(r, false), 0);
}

TEST_F(TextTest, AlignmentPlacesTheText) {
    const Rect r{0, 400, 1080, 200};
    UiNode& node = Label("Do", r);
    node.Get<TextLabel>().hAlign = HAlign::Left;
    Draw();
    EXPECT_GT(DarkPixels(Rect{0, 400, 300, 200}, true), 50);
    node.Get<TextLabel>().hAlign = HAlign::Right;
    Draw();
    // The left part must be empty again, which shows both that the text moved and that each frame
    // starts from a cleared background.
    EXPECT_EQ(DarkPixels(Rect{0, 400, 300, 200}, true), 0);
    EXPECT_GT(DarkPixels(Rect{780, 400, 300, 200}, true), 50);
}

TEST_F(TextTest, TextTexturesAreReusedAcrossFrames) {
    UiNode& node = Label("Segunda menor", {0, 400, 1080, 200});
    TextLabel& label = node.Get<TextLabel>();
    Draw();
    // A running total of the text textures made so far, so the difference between two readings
    // tells whether a frame had to make a new one.
    const auto created = offscreen.Drawer().Texts().Created();
    EXPECT_EQ(created, 1U);
    Draw();
    EXPECT_EQ(offscreen.Drawer().Texts().Created(), created);
    label.text = "Segunda mayor";
    Draw();
    EXPECT_EQ(offscreen.Drawer().Texts().Created(), created + 1);
    // The colour is part of what a texture is stored under, so the same words in red need their
    // own.
    label.color = kRed;
    Draw();
    EXPECT_EQ(offscreen.Drawer().Texts().Created(), created + 2);
    // Fading a label changes only its alpha: no new texture.
    label.color.a = 0.5F;
    Draw();
    EXPECT_EQ(offscreen.Drawer().Texts().Created(), created + 2);
}

TEST_F(TextTest, TextHasItsLabelColour) {
    UiNode& node = Label("Octava", {100, 400, 880, 300});
    node.Get<TextLabel>().color = kBlue;
    Draw();
    int blue = 0;
    int other = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const SDL_Color c = offscreen.PixelAt(x, y);
            blue += Near(c, kBlue) ? 1 : 0;
            // Edge pixels blend blue into white; nothing else shows.
            other += (std::abs(c.r - c.g) > 2 || c.b < 250) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace plat::sdl
