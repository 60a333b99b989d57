#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"
#include "platform/Palette.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

// How a button looks: a filled primary action, a lighter secondary one, a quiet
// one without a fill, an accented one, or a cell of a grid (levels, questions, answers).
enum class ButtonStyle { Primary, Secondary, Quiet, Accent, Cell };

enum class TextStyle { Title, Heading, Body, Caption, Button, Muted };

// A colour written as 0xRRGGBB.
constexpr plat::Color HexColor(std::uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0F, static_cast<float>((hex >> 8) & 0xFF) / 255.0F,
            static_cast<float>(hex & 0xFF) / 255.0F, alpha};
}

// The app's visual style, defined once: palette, type sizes, spacing, shapes, and
// helpers that author nodes in that style. Every panel is built with these.
// Sizes are in reference units of the 1080x1920 portrait screen.
class Theme {
public:
    // Palette: warm paper, deep teal ink, one ochre accent. Every text is at least
    // 4.5:1 against what lies behind it, marks and control outlines at least 3:1
    // (tests/scene/ContrasteTest.cpp measures every pair).
    static constexpr plat::Color kBackground = HexColor(0xF4F1EA);
    static constexpr plat::Color kSurface = HexColor(0xFCFBF8);
    static constexpr plat::Color kSurfaceAlt = HexColor(0xE8E3D9);
    // Lines that only group (cards, ornaments); a control's outline is kControlLine.
    static constexpr plat::Color kLine = HexColor(0xD6CFC2);
    static constexpr plat::Color kControlLine = HexColor(0x857C70);
    static constexpr plat::Color kInk = HexColor(0x1F2D33);
    static constexpr plat::Color kInkSoft = HexColor(0x53605F);
    static constexpr plat::Color kPrimary = HexColor(0x24525E);
    static constexpr plat::Color kOnPrimary = HexColor(0xF7F4EE);
    static constexpr plat::Color kAccent = HexColor(0x94581A);
    static constexpr plat::Color kAccentSoft = HexColor(0xF0E2C6);
    // Right and wrong: deep green and brick, clear without alarm; the soft ones tint checked tiles.
    static constexpr plat::Color kRight = HexColor(0x2E7044);
    static constexpr plat::Color kRightSoft = HexColor(0xD5EBDC);
    static constexpr plat::Color kWrong = HexColor(0xA63D2F);
    static constexpr plat::Color kWrongSoft = HexColor(0xF6D9D3);
    // The keyboard's focus ring.
    static constexpr plat::Color kFocus = HexColor(0x24525E);
    static constexpr plat::Color kDisabled = HexColor(0xB5B0A7, 0.8F);
    static constexpr plat::Color kBars = HexColor(0x1B2428);
    static constexpr plat::Color kClear = {1, 1, 1, 0};

    // The dark theme: each palette colour above has its counterpart, drawn in its
    // place (plat::Palette), held to the same least contrasts. The tree is always
    // authored in the light colours.
    struct Dark {
        static constexpr plat::Color kBackground = HexColor(0x14191C);
        static constexpr plat::Color kSurface = HexColor(0x1E2529);
        static constexpr plat::Color kSurfaceAlt = HexColor(0x2A3237);
        static constexpr plat::Color kLine = HexColor(0x3A444A);
        static constexpr plat::Color kControlLine = HexColor(0x85909A);
        static constexpr plat::Color kInk = HexColor(0xECE8E0);
        static constexpr plat::Color kInkSoft = HexColor(0xB3BDBD);
        // Fills turn light, so their captions turn dark.
        static constexpr plat::Color kPrimary = HexColor(0x8CCBD6);
        static constexpr plat::Color kOnPrimary = HexColor(0x10242A);
        static constexpr plat::Color kAccent = HexColor(0xE3AA66);
        static constexpr plat::Color kAccentSoft = HexColor(0x4A3B24);
        static constexpr plat::Color kRight = HexColor(0x86D19E);
        static constexpr plat::Color kRightSoft = HexColor(0x1D3A27);
        static constexpr plat::Color kWrong = HexColor(0xF29A8E);
        static constexpr plat::Color kWrongSoft = HexColor(0x48231E);
        static constexpr plat::Color kDisabled = HexColor(0x7A8287, 0.8F);
        static constexpr plat::Color kBars = HexColor(0x0A0D0F);
    };
    // Every palette colour and each fill's hovered and pressed shades, paired with the dark one.
    static plat::Palette::Pairs DarkPairs();
    // Draws every panel in the dark theme, or back in the light one, from the next frame on.
    static void UseDark(bool dark);
    [[nodiscard]] static bool Dark();
    // An authored colour as the theme in use draws it.
    static plat::Color Drawn(const plat::Color& c) { return plat::Palette::Drawn(c); }

    // Least contrast: body text, text of 24 pt and more at phone scale, marks and control outlines.
    static constexpr float kContrastText = 4.5F;
    static constexpr float kContrastLargeText = 3.0F;
    static constexpr float kContrastGraphic = 3.0F;
    // 24 pt at phone scale (1080 reference units over 360 dp, 3 units per dp).
    static constexpr float kLargeTextSize = 96;

    // Type sizes.
    static constexpr float kTitleSize = 76;
    static constexpr float kHeadingSize = 58;
    static constexpr float kBodySize = 44;
    static constexpr float kButtonSize = 46;
    static constexpr float kCaptionSize = 34;

    // Spacing.
    static constexpr float kTight = 12;
    static constexpr float kGap = 24;
    static constexpr float kMargin = 48;
    static constexpr float kSection = 72;

    // Shapes.
    static constexpr float kRadiusSmall = 18;
    static constexpr float kRadiusButton = 30;
    static constexpr float kRadiusCard = 40;
    static constexpr float kOutline = 3;

    // Control sizes. At phone scale a control is at least 48 dp (144 units) on its
    // smaller side, or 44 dp (132) with 8 dp (24) gaps in a grid that holds many.
    static constexpr float kTarget = 144;
    static constexpr float kTargetDense = 132;
    static constexpr float kGapDense = 24;
    static constexpr float kButtonHeight = kTarget;
    static constexpr float kButtonWidth = 640;
    // A panel's closing actions, wide enough for their longest captions.
    static constexpr float kWideButtonWidth = 760;
    static constexpr float kCellSize = 150;
    static constexpr float kToggleSize = 84;
    static constexpr float kSwitchHeight = 72;
    static constexpr float kSliderHeight = 72;
    static constexpr float kTopBarHeight = 168;
    // The landscape frame (1920 units wide, 1080 to 1440 tall) is drawn larger per
    // unit than the portrait column in the same window, and is used with a mouse:
    // its targets and type are smaller in units, larger on the screen.
    static constexpr float kTopBarHeightWide = 112;
    static constexpr float kTargetWide = 96;
    static constexpr float kButtonHeightWide = 112;
    static constexpr float kTitleSizeWide = 60;
    static constexpr float kHeadingSizeWide = 46;
    static constexpr float kMarginWide = 48;
    static constexpr float kColumnGapWide = 64;
    // The keyboard's focus ring: this wide, this far outside what it frames.
    static constexpr float kFocusWidth = 8;
    static constexpr float kFocusGap = 8;

    // WCAG relative luminance and contrast ratio (1 to 21); alpha is ignored.
    static float Luminance(const plat::Color& c);
    static float Contrast(const plat::Color& a, const plat::Color& b);
    // c drawn with its alpha over an opaque colour.
    static plat::Color Over(const plat::Color& c, const plat::Color& below);

    // A button's colours for a fill: darker under the pointer, darker still when pressed, faded when disabled.
    static plat::ColorBlock ButtonColors(const plat::Color& normal);
    static plat::Color Darker(const plat::Color& c, float amount);

    // A full-screen panel on the background colour; it catches taps, so nothing under it reacts.
    static plat::UiNode& MakePanel(plat::UiNode& parent, const std::string& name);
    // A raised surface with rounded corners and a fine outline, for grouping.
    static plat::UiNode& MakeCard(plat::UiNode& parent, const std::string& name);
    // A filled shape; it does not catch taps.
    static plat::UiNode& MakeImage(plat::UiNode& parent, const std::string& name, const plat::Color& color,
                                   float cornerRadius = 0);
    static plat::UiNode& MakeLabel(plat::UiNode& parent, const std::string& name, const std::string& text,
                                   TextStyle style = TextStyle::Body);
    static void StyleLabel(plat::TextLabel& label, TextStyle style);
    // A rounded button; child 0, "Text", holds its caption.
    static plat::UiNode& MakeButton(plat::UiNode& parent, const std::string& name, const std::string& caption,
                                    ButtonStyle style = ButtonStyle::Primary);
    static void StyleButton(plat::UiNode& button, ButtonStyle style);
    // Marks the choice in use among its siblings with a strong accent outline.
    static void MarkCurrent(plat::Image& image, bool current);
    // A checkbox (box at the left, the caption beside it in child 0 "Label" when given) or a switch.
    static plat::UiNode& MakeToggle(plat::UiNode& parent, const std::string& name, const std::string& caption = "",
                                    plat::ToggleStyle style = plat::ToggleStyle::Checkbox);
    static plat::UiNode& MakeSlider(plat::UiNode& parent, const std::string& name, float minValue, float maxValue,
                                    bool wholeNumbers);
    // Places its active children in cells, row by row.
    static plat::UiNode& MakeGrid(plat::UiNode& parent, const std::string& name, int columns, plat::Vec2 cellSize,
                                  float spacing = kGap);
    // Stacks its active children from the top.
    static plat::UiNode& MakeColumn(plat::UiNode& parent, const std::string& name, float spacing = kGap);
    // A viewport over the whole parent; its first child, added by the caller, is the content that scrolls.
    static plat::UiNode& MakeScrollView(plat::UiNode& parent, const std::string& name);
};
