/*
 * Turns the theme's colours and sizes into ready-made nodes: a Make function adds a child to the
 * given parent, attaches its components and returns the node for the caller to place. Labels and
 * buttons get their look from StyleLabel and StyleButton, and ButtonColors derives the pointer
 * shades. Nodes are authored in the light colours; UseDark hands plat::Palette pairs that map them
 * to dark ones, and DarkPairs computes the shades with the same ButtonColors so that they match
 * what the buttons hold. Luminance, Contrast and Over do the arithmetic for judging legibility.
 */
#include "scene/Theme.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using plat::Color;
using plat::RectTransform;
using plat::UiNode;

namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1, since luminance has to be summed from
// linear light.
float Linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

// Moves from a at t = 0 to b at t = 1 in the stored channel values. The alpha is a's throughout,
// so b's is ignored.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

Color CaptionColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary:
        case ButtonStyle::Accent:
            return Theme::kOnPrimary;
        case ButtonStyle::Secondary:
        case ButtonStyle::Quiet:
            return Theme::kPrimary;
        case ButtonStyle::Cell:
            return Theme::kInk;
    }
    // Reached only by a value outside the enumerators.
    return Theme::kInk;
}

}  // namespace

// Mixing with black scales the channels by 1 - amount: 0.5 darkened by 0.18 becomes 0.41. The
// alpha stays as it was.
Color Theme::Darker(const Color& c, float amount) {
    return Mix(c, Color{0, 0, 0, c.a}, amount);
}

// Ignores alpha, so a translucent colour has to go through Over first to be measured as it is
// seen.
float Theme::Luminance(const Color& c) {
    return 0.2126F * Linear(c.r) + 0.7152F * Linear(c.g) + 0.0722F * Linear(c.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and white with black gives 1.05 / 0.05 = 21.
float Theme::Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05F) / (std::min(la, lb) + 0.05F);
}

// Flattens c onto an opaque background, with c's alpha as the share of the mix: black at alpha
// 0.25 over white gives 0.75 in each channel.
Color Theme::Over(const Color& c, const Color& below) {
    const Color mixed = Mix(below, c, c.a);
    return {mixed.r, mixed.g, mixed.b, 1};
}

plat::ColorBlock Theme::ButtonColors(const Color& normal) {
    plat::ColorBlock block;
    block.normal = normal;
    // Darker under the pointer, so a light caption keeps its contrast.
    block.highlighted = Darker(normal, 0.08F);
    block.pressed = Darker(normal, 0.18F);
    // Not derived from the normal colour, so DarkPairs needs no extra pair for it beyond kDisabled
    // itself.
    block.disabled = kDisabled;
    return block;
}

UiNode& Theme::MakePanel(UiNode& parent, const std::string& name) {
    UiNode& panel = parent.AddChild(name);
    panel.rect = RectTransform::Stretch();
    panel.Add<plat::Image>().color = kBackground;
    panel.Add<plat::Accessible>().role = plat::AccessibleRole::Panel;
    return panel;
}

UiNode& Theme::MakeCard(UiNode& parent, const std::string& name) {
    UiNode& card = parent.AddChild(name);
    card.rect.sizeDelta = {plat::kReferenceWidth - 2 * kMargin, 480};
    auto& image = card.Add<plat::Image>();
    image.color = kSurface;
    image.cornerRadius = kRadiusCard;
    image.outline = kLine;
    image.outlineWidth = kOutline;
    image.raycastTarget = false;
    return card;
}

UiNode& Theme::MakeImage(UiNode& parent, const std::string& name, const Color& color, float cornerRadius) {
    UiNode& node = parent.AddChild(name);
    auto& image = node.Add<plat::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return node;
}

void Theme::StyleLabel(plat::TextLabel& label, TextStyle style) {
    // Bold and colour are reset first, so restyling a label leaves nothing behind from its earlier
    // style.
    label.bold = false;
    label.color = kInk;
    switch (style) {
        case TextStyle::Title:
            label.fontSize = kTitleSize;
            label.bold = true;
            break;
        case TextStyle::Heading:
            label.fontSize = kHeadingSize;
            label.bold = true;
            break;
        case TextStyle::Body:
            label.fontSize = kBodySize;
            break;
        case TextStyle::Caption:
            label.fontSize = kCaptionSize;
            break;
        case TextStyle::Button:
            label.fontSize = kButtonSize;
            label.bold = true;
            break;
        case TextStyle::Muted:
            label.fontSize = kCaptionSize;
            label.color = kInkSoft;
            break;
    }
}

UiNode& Theme::MakeLabel(UiNode& parent, const std::string& name, const std::string& text, TextStyle style) {
    UiNode& node = parent.AddChild(name);
    node.rect.sizeDelta = {plat::kReferenceWidth - 2 * kMargin, 96};
    auto& label = node.Add<plat::TextLabel>();
    label.text = text;
    StyleLabel(label, style);
    if (style == TextStyle::Title || style == TextStyle::Heading) {
        node.Add<plat::Accessible>().role = plat::AccessibleRole::Heading;
    }
    return node;
}

void Theme::StyleButton(UiNode& button, ButtonStyle style) {
    // Existing components are reused, so the function can restyle a finished button as well as set
    // up a new node.
    auto& image = button.Find<plat::Image>() != nullptr ? button.Get<plat::Image>() : button.Add<plat::Image>();
    auto& widget = button.Find<plat::Button>() != nullptr ? button.Get<plat::Button>() : button.Add<plat::Button>();
    // The fill is the button's colour block on a white shape, so a new normal colour shows as it is.
    image.color = Color{1, 1, 1, 1};
    image.cornerRadius = style == ButtonStyle::Cell ? kRadiusSmall : kRadiusButton;
    image.outline = kControlLine;
    // Cleared for all styles; Secondary and Cell switch the outline on again below.
    image.outlineWidth = 0;
    switch (style) {
        case ButtonStyle::Primary:
            widget.colors = ButtonColors(kPrimary);
            break;
        case ButtonStyle::Accent:
            widget.colors = ButtonColors(kAccent);
            break;
        case ButtonStyle::Secondary:
        case ButtonStyle::Cell:
            widget.colors = ButtonColors(kSurface);
            widget.colors.highlighted = kAccentSoft;
            image.outlineWidth = kOutline;
            break;
        case ButtonStyle::Quiet:
            widget.colors = ButtonColors(Color{1, 1, 1, 0});
            // Darkening a fully clear colour leaves it clear, so the shades from ButtonColors
            // would not show here. A thin veil of ink takes their place.
            widget.colors.highlighted = Color{kInk.r, kInk.g, kInk.b, 0.06F};
            widget.colors.pressed = Color{kInk.r, kInk.g, kInk.b, 0.12F};
            widget.colors.disabled = kClear;
            break;
    }
    // The caption is looked for in the first child only; a button without one just keeps its fill.
    if (button.ChildCount() > 0) {
        if (plat::TextLabel* caption = button.Child(0).Find<plat::TextLabel>()) {
            caption->color = CaptionColor(style);
        }
    }
}

UiNode& Theme::MakeButton(UiNode& parent, const std::string& name, const std::string& caption, ButtonStyle style) {
    UiNode& button = parent.AddChild(name);
    button.rect.sizeDelta =
        style == ButtonStyle::Cell ? plat::Vec2{kCellSize, kCellSize} : plat::Vec2{kButtonWidth, kButtonHeight};
    UiNode& text = button.AddChild("Text");
    text.rect = RectTransform::Stretch(kTight, 0, kTight, 0);
    auto& label = text.Add<plat::TextLabel>();
    label.text = caption;
    StyleLabel(label, style == ButtonStyle::Cell ? TextStyle::Body : TextStyle::Button);
    // Has to follow StyleLabel, which sets the label to ink; this call then gives the caption the
    // colour that suits the button's fill.
    StyleButton(button, style);
    return button;
}

UiNode& Theme::MakeToggle(UiNode& parent, const std::string& name, const std::string& caption,
                          plat::ToggleStyle style) {
    UiNode& node = parent.AddChild(name);
    auto& toggle = node.Add<plat::Toggle>();
    toggle.style = style;
    toggle.onColor = kPrimary;
    toggle.offColor = style == plat::ToggleStyle::Switch ? kSurfaceAlt : kSurface;
    toggle.markColor = style == plat::ToggleStyle::Switch ? kSurface : kOnPrimary;
    const float h = style == plat::ToggleStyle::Switch ? kSwitchHeight : kToggleSize;
    // A switch is 1.75 times as wide as it is high, while a check box is square.
    const float boxW = style == plat::ToggleStyle::Switch ? h * 1.75F : h;
    // A finger-sized target around the box the eye sees.
    toggle.drawHeight = h;
    // Without a caption the node is only as wide as the box, but not narrower than the touch
    // target.
    node.rect.sizeDelta = {caption.empty() ? std::max(boxW, kTarget) : kButtonWidth, kTarget};
    if (!caption.empty()) {
        UiNode& text = node.AddChild("Label");
        // The label starts after the box and a gap, so the two do not overlap.
        text.rect = RectTransform::Stretch(boxW + kGap, 0, 0, 0);
        auto& label = text.Add<plat::TextLabel>();
        label.text = caption;
        label.hAlign = plat::HAlign::Left;
        StyleLabel(label, TextStyle::Body);
    }
    return node;
}

UiNode& Theme::MakeSlider(UiNode& parent, const std::string& name, float minValue, float maxValue, bool wholeNumbers) {
    UiNode& node = parent.AddChild(name);
    node.rect.sizeDelta = {plat::kReferenceWidth - 4 * kMargin, kTarget};
    auto& slider = node.Add<plat::Slider>();
    slider.drawHeight = kSliderHeight;
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.wholeNumbers = wholeNumbers;
    // The track is a mark of its own: at least 3:1 against the panel, like an outline.
    slider.trackColor = kControlLine;
    slider.fillColor = kPrimary;
    slider.handleColor = kSurface;
    // Starts at the lower end without telling listeners, so building the slider does not count as
    // a user's change.
    slider.SetValueWithoutNotify(minValue);
    return node;
}

UiNode& Theme::MakeGrid(UiNode& parent, const std::string& name, int columns, plat::Vec2 cellSize, float spacing) {
    UiNode& node = parent.AddChild(name);
    node.rect = RectTransform::Stretch();
    auto& grid = node.Add<plat::GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    return node;
}

UiNode& Theme::MakeColumn(UiNode& parent, const std::string& name, float spacing) {
    UiNode& node = parent.AddChild(name);
    node.rect = RectTransform::Stretch();
    node.Add<plat::VerticalLayout>().spacing = spacing;
    return node;
}

UiNode& Theme::MakeScrollView(UiNode& parent, const std::string& name) {
    UiNode& view = parent.AddChild(name);
    view.rect = RectTransform::Stretch();
    // The sign that it scrolls is a mark of its own, like an outline.
    view.Add<plat::ScrollView>().indicatorColor = kControlLine;
    // A clear fill catches the finger between the rows, so a drag anywhere scrolls.
    view.Add<plat::Image>().color = kClear;
    return view;
}

plat::Palette::Pairs Theme::DarkPairs() {
    const std::pair<Color, Color> base[] = {
        {kBackground, Dark::kBackground},
        {kSurface, Dark::kSurface},
        {kSurfaceAlt, Dark::kSurfaceAlt},
        {kLine, Dark::kLine},
        {kControlLine, Dark::kControlLine},
        {kInk, Dark::kInk},
        {kInkSoft, Dark::kInkSoft},
        {kPrimary, Dark::kPrimary},
        {kOnPrimary, Dark::kOnPrimary},
        {kAccent, Dark::kAccent},
        {kAccentSoft, Dark::kAccentSoft},
        {kRight, Dark::kRight},
        {kRightSoft, Dark::kRightSoft},
        {kWrong, Dark::kWrong},
        {kWrongSoft, Dark::kWrongSoft},
        {kDisabled, Dark::kDisabled},
        {kBars, Dark::kBars},
    };
    plat::Palette::Pairs pairs;
    for (const auto& [light, dark] : base) {
        // Buttons store shades already darkened from a light colour, and those are not in the
        // table above. Running both sides through ButtonColors pairs each light shade with the
        // dark one of the same strength.
        const plat::ColorBlock from = ButtonColors(light);
        const plat::ColorBlock to = ButtonColors(dark);
        pairs.emplace_back(from.highlighted, to.highlighted);
        pairs.emplace_back(from.pressed, to.pressed);
    }
    // Last, so that a shade that happens to be a palette colour too draws as that colour.
    pairs.insert(pairs.end(), std::begin(base), std::end(base));
    return pairs;
}

void Theme::UseDark(bool dark) {
    // An empty list of pairs leaves the authored light colours in force.
    plat::Palette::Set(dark ? DarkPairs() : plat::Palette::Pairs{});
}

bool Theme::Dark() {
    return !plat::Palette::Authored();
}

// Both cases write both fields, so a mark also clears when the choice moves on. The unmarked look
// is the outline that StyleButton gives Secondary and Cell; a style without an outline would gain
// one here.
void Theme::MarkCurrent(plat::Image& image, bool current) {
    image.outline = current ? kAccent : kControlLine;
    image.outlineWidth = current ? 3 * kOutline : kOutline;
}
