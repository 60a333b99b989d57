/*
 * Draws a tree of UI nodes through an SDL renderer. Draw fits the design frame into the output,
 * paints the bars and the frame, then walks the tree from the root; the letterbox fitted at its
 * start turns reference units into pixels for all the drawing below. DrawNode clips each visible
 * node, draws its components in a fixed order and then its children, so later siblings cover
 * earlier ones. Colours pass through Palette::Drawn before they reach SDL, and texts, shapes and
 * sprites are drawn with the help of members that last from frame to frame.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/DesignFrame.h"
#include "platform/Layout.h"
#include "platform/Palette.h"
#include "platform/TextScale.h"
#include "platform/UiNode.h"
#include "platform/sdl/SdlTextMeasure.h"
#include "platform/sdl/WordsFit.h"

namespace plat::sdl {
namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Takes the colour by value, so the caller's stays as it was.
Color WithAlpha(Color c, float factor) {
    c.a *= factor;
    return c;
}

// A control that does not take input is drawn faded.
constexpr float kDisabledAlpha = 0.45F;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path imagesDir)
    : renderer_(renderer), texts_(renderer, fonts_), shapes_(renderer), sprites_(renderer, std::move(imagesDir)) {}

SDL_Color SdlRenderer::ToSdl(const Color& c) {
    // Clamped before scaling, so 1.2 becomes 255 instead of wrapping round; 0.5 gives 127.5 and
    // rounds to 128.
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Takes effect at the next Draw.
void SdlRenderer::SetBackground(Color frame, Color bars) {
    frameColor_ = frame;
    barColor_ = bars;
}

void SdlRenderer::Draw(const UiNode& root, int outputW, int outputH) {
    // Fitted afresh at each drawing, so a new output size or design frame needs no call of its
    // own.
    box_ = Letterbox::Fit(outputW, outputH, DesignFrame::InUse());
    // The next layout measures the texts at this output's scale.
    SdlTextMeasure::SetScale(box_.Scale());
    // The fill of the frame obeys a clip rectangle, so none may be in force here.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color bars = ToSdl(Palette::Drawn(barColor_));
    // The background replaces what was there instead of blending with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_Color frame = ToSdl(Palette::Drawn(frameColor_));
    SDL_SetRenderDrawColor(renderer_, frame.r, frame.g, frame.b, 255);
    const SDL_Rect whole{box_.Frame().x, box_.Frame().y, box_.Frame().w, box_.Frame().h};
    SDL_RenderFillRect(renderer_, &whole);
    DrawNode(root);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    shapes_.EndFrame();
}

void SdlRenderer::DrawNode(const UiNode& node) {
    // An inactive node hides its whole subtree.
    if (!node.ActiveSelf()) {
        return;
    }
    // A child's clip lies inside its parent's, so nothing below an empty clip can show.
    const PixelRect clip = box_.ToPixels(node.ClipRect()).Intersect(box_.Frame());
    if (clip.Empty()) {
        return;
    }
    const PixelRect r = box_.ToPixels(node.WorldRect());
    // A node outside its clip is not drawn, but its children are still visited, since they may lie
    // elsewhere than their parent.
    if (!r.Intersect(clip).Empty()) {
        const SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
        // Set again for each node drawn, because the one before has left its own clip in the
        // renderer.
        SDL_RenderSetClipRect(renderer_, &sdlClip);
        // A node may carry several of these; the order is from back to front, so a label lies on
        // top of its own image.
        if (const Image* image = node.Find<Image>()) {
            const Button* button = node.Find<Button>();
            DrawImage(*image, button != nullptr ? button->CurrentTint() : Color{}, r);
        }
        if (const RawImage* raw = node.Find<RawImage>()) {
            DrawRawImage(*raw, r);
        }
        if (const Toggle* toggle = node.Find<Toggle>()) {
            DrawToggle(*toggle, node.WorldRect().MiddleBand(toggle->drawHeight));
        }
        if (const Slider* slider = node.Find<Slider>()) {
            DrawSlider(*slider, node.WorldRect().MiddleBand(slider->drawHeight));
        }
        if (const TextLabel* label = node.Find<TextLabel>()) {
            DrawText(*label, r);
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        DrawNode(node.Child(i));
    }
    // Drawn after the children, so that the bar lies over the content it scrolls.
    if (const ScrollView* scroll = node.Find<ScrollView>(); scroll != nullptr && node.ChildCount() > 0) {
        DrawScrollBar(*scroll, node, clip);
    }
}

void SdlRenderer::DrawScrollBar(const ScrollView& scroll, const UiNode& view, const PixelRect& clip) {
    const Rect thumb = scroll.Thumb(view.WorldRect(), Layout::ContentHeight(view), view.ClipRect());
    // No width means there is no thumb to show.
    if (thumb.w <= 0) {
        return;
    }
    // The children have changed the renderer's clip, so the view's own is put back.
    const SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &sdlClip);
    const PixelRect p = box_.ToPixels(thumb);
    // Half the width as radius gives the thumb round ends; a thumb one pixel wide still gets 1.
    shapes_.FillRounded(p, std::max(1, p.w / 2), ToSdl(Palette::Drawn(scroll.indicatorColor)));
}

void SdlRenderer::DrawSprite(SDL_Texture* texture, const PixelRect& r, const Color& c) {
    const SDL_Color tint = ToSdl(c);
    // The tint stays with the texture, and one sprite may be drawn in several colours, so colour
    // and alpha are set before each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect at{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
}

void SdlRenderer::DrawImage(const Image& image, const Color& tint, const PixelRect& r) {
    const Color fill = Palette::Drawn(Multiply(image.color, tint));
    // Without a sprite, or when it can't be had, the rect is filled with the same colour instead.
    SDL_Texture* sprite = image.sprite.empty() ? nullptr : sprites_.Get(image.sprite);
    if (sprite != nullptr) {
        DrawSprite(sprite, r, fill);
    } else {
        shapes_.FillRounded(r, box_.Length(image.cornerRadius), ToSdl(fill));
    }
    if (image.outlineWidth > 0) {
        // A thin outline that comes to 0 pixels at a small scale is still drawn 1 pixel wide.
        const int width = std::max(1, box_.Length(image.outlineWidth));
        // The outline takes only the alpha of the button's tint: it fades with the button but
        // keeps its own colour.
        shapes_.OutlineRounded(r, box_.Length(image.cornerRadius), width,
                               ToSdl(WithAlpha(Palette::Drawn(image.outline), tint.a)));
    }
}

void SdlRenderer::DrawRawImage(const RawImage& raw, const PixelRect& r) {
    const Color c = Palette::Drawn(raw.DrawColor());
    SDL_Texture* sprite = raw.texture.empty() ? nullptr : sprites_.Get(raw.texture);
    if (sprite != nullptr) {
        DrawSprite(sprite, r, c);
    } else {
        shapes_.FillRounded(r, box_.Length(raw.cornerRadius), ToSdl(c));
    }
}

// Checkbox: a rounded square at the left of the rect, filled and checked when on.
// Switch: a pill at the left of the rect with its knob at the right end when on.
void SdlRenderer::DrawToggle(const Toggle& toggle, const Rect& r) {
    const float fade = toggle.interactable ? 1.0F : kDisabledAlpha;
    const Color on = WithAlpha(Palette::Drawn(toggle.onColor), fade);
    const Color off = WithAlpha(Palette::Drawn(toggle.offColor), fade);
    const Color mark = WithAlpha(Palette::Drawn(toggle.markColor), fade);
    if (toggle.style == ToggleStyle::Checkbox) {
        // In a rect of 200 by 50 the box is 50 wide at the left edge, with a corner radius of 11;
        // the check gets the 38 units left inside an inset of 6 on each side.
        const float side = std::min(r.w, r.h);
        const Rect square{r.x, r.y + (r.h - side) / 2, side, side};
        const PixelRect px = box_.ToPixels(square);
        const int radius = box_.Length(side * 0.22F);
        if (toggle.IsOn()) {
            shapes_.FillRounded(px, radius, ToSdl(on));
            const float inset = side * 0.12F;
            shapes_.Check(box_.ToPixels(Rect{square.x + inset, square.y + inset, side - 2 * inset, side - 2 * inset}),
                          ToSdl(mark));
        } else {
            shapes_.FillRounded(px, radius, ToSdl(off));
            shapes_.OutlineRounded(px, radius, std::max(1, box_.Length(side * 0.06F)),
                                   ToSdl(WithAlpha(on, Toggle::kOutlineAlpha)));
        }
        return;
    }
    const float h = r.h;
    // At height 40 the pill is 70 wide, or less where the rect is narrower. The inset is 4 and the
    // knob 32, so the knob starts 4 from the left when off and 34 when on.
    const float w = std::min(r.w, h * 1.75F);
    const Rect pill{r.x, r.y, w, h};
    const PixelRect px = box_.ToPixels(pill);
    shapes_.FillRounded(px, box_.Length(h / 2), ToSdl(toggle.IsOn() ? on : off));
    const float inset = h * 0.1F;
    const float knob = h - 2 * inset;
    const float knobX = toggle.IsOn() ? pill.x + w - inset - knob : pill.x + inset;
    const PixelRect k = box_.ToPixels(Rect{knobX, pill.y + inset, knob, knob});
    // Halving an odd width rounds down; the added pixel makes up for it, so the knob comes out
    // round.
    shapes_.FillRounded(k, k.w / 2 + 1, ToSdl(mark));
    // Off, the pill and its knob are edged as an unchecked box is, so both show against any fill.
    if (!toggle.IsOn()) {
        const int edge = std::max(1, box_.Length(h * 0.06F));
        const SDL_Color edgeColor = ToSdl(WithAlpha(on, Toggle::kOutlineAlpha));
        shapes_.OutlineRounded(px, box_.Length(h / 2), edge, edgeColor);
        shapes_.OutlineRounded(k, k.w / 2 + 1, edge, edgeColor);
    }
}

// Track over the whole width, filled up to the handle; the handle travels inside
// the track as the slider's own value mapping says.
void SdlRenderer::DrawSlider(const Slider& slider, const Rect& r) {
    const float fade = slider.interactable ? 1.0F : kDisabledAlpha;
    // The handle's centre keeps this far from both ends. A rect of 300 by 40 gives 20 and a travel
    // of 260, so fraction 0 lies at 20, 0.5 at 150 and 1 at 280. The quarter of the width leaves a
    // narrow slider at least half its width to travel.
    const float inset = std::min(r.h / 2, r.w / 4);
    const float cx = r.x + inset + slider.Fraction() * (r.w - 2 * inset);
    // Never thinner than 2 units, however low the slider is.
    const float trackH = std::max(2.0F, r.h * 0.26F);
    const Rect track{r.x, r.y + (r.h - trackH) / 2, r.w, trackH};
    const int trackRadius = box_.Length(trackH / 2);
    shapes_.FillRounded(box_.ToPixels(track), trackRadius, ToSdl(WithAlpha(Palette::Drawn(slider.trackColor), fade)));
    // The fill ends at the handle's centre, where the handle, drawn last, covers its edge.
    shapes_.FillRounded(box_.ToPixels(Rect{track.x, track.y, cx - track.x, trackH}), trackRadius,
                        ToSdl(WithAlpha(Palette::Drawn(slider.fillColor), fade)));
    // No wider than twice the inset, so the handle stays inside the rect at both ends of its
    // travel.
    const float d = std::min(r.h * 0.9F, 2 * inset);
    const PixelRect handle = box_.ToPixels(Rect{cx - d / 2, r.y + (r.h - d) / 2, d, d});
    shapes_.FillRounded(handle, handle.w / 2 + 1, ToSdl(WithAlpha(Palette::Drawn(slider.handleColor), fade)));
    shapes_.OutlineRounded(handle, handle.w / 2 + 1, std::max(1, box_.Length(d * 0.06F)),
                           ToSdl(WithAlpha(Palette::Drawn(slider.fillColor), fade)));
}

int SdlRenderer::TextSize(const TextLabel& label, const PixelRect& r) {
    const SDL_Color color = ToSdl(Palette::Drawn(label.color));
    // 0 stands for no wrapping; a wrapped label gets at least 1, so that an empty rect isn't taken
    // for that.
    const int wrapWidth = label.wrap ? std::max(1, r.w) : 0;
    // At the chosen size where the label has room for it (the layout gives a label
    // in a column the height its text takes); else down, in steps, to the authored
    // size, until it fits its rect.
    const int authored = std::max(1, box_.Length(label.fontSize));
    // A factor below 1 has no effect: the authored size is the floor.
    int size = std::max(authored, box_.Length(label.fontSize * TextScale::Factor()));
    const TextTexture* t = texts_.Get(label.text, size, label.bold, wrapWidth, label.hAlign, color);
    // A word wider than the box would be broken inside: smaller, as the measure does.
    while (t != nullptr && size > authored &&
           (t->h > r.h || t->w > r.w || (wrapWidth > 0 && !WordsFitKept(label.text, size, label.bold, r.w)))) {
        // From 30 down to an authored 20 the steps are 26, 22 and 20, since 19 is lifted to the
        // floor. The division rounds down, so the size falls at each step until the text fits or
        // the floor is reached, where it is taken even if it does not fit.
        size = std::max(authored, size * 7 / 8);
        t = texts_.Get(label.text, size, label.bold, wrapWidth, label.hAlign, color);
    }
    return size;
}

bool SdlRenderer::WordsFitKept(const std::string& text, int pixelSize, bool bold, int width) {
    // Kept per text, as the textures are; a long run of changing texts starts afresh.
    constexpr std::size_t kMostKept = 4096;
    // The key holds everything the answer depends on besides the fonts, so an entry needs no
    // updating when a label changes.
    const auto key = std::make_tuple(text, pixelSize, bold, width);
    if (const auto it = wordsFit_.find(key); it != wordsFit_.end()) {
        return it->second;
    }
    // The answer is returned by value, so emptying the map leaves no caller with a dangling
    // reference.
    if (wordsFit_.size() >= kMostKept) {
        wordsFit_.clear();
    }
    return wordsFit_.emplace(key, WordsFit(fonts_, text, pixelSize, bold, width)).first->second;
}

void SdlRenderer::DrawText(const TextLabel& label, const PixelRect& r) {
    const SDL_Color color = ToSdl(Palette::Drawn(label.color));
    const int wrapWidth = label.wrap ? std::max(1, r.w) : 0;
    // Asks with the same colour, wrapping and alignment as TextSize did, so what is drawn is the
    // texture that was measured there.
    const TextTexture* t = texts_.Get(label.text, TextSize(label, r), label.bold, wrapWidth, label.hAlign, color);
    if (t == nullptr) {
        return;
    }
    int x = r.x;
    if (label.hAlign == HAlign::Center) {
        // A text wider than its rect sticks out equally on both sides: 120 in a rect of 100 starts
        // 10 to the left. The clip set in DrawNode cuts what lies beyond it.
        x = r.x + (r.w - t->w) / 2;
    } else if (label.hAlign == HAlign::Right) {
        x = r.x + r.w - t->w;
    }
    int y = r.y;
    if (label.vAlign == VAlign::Middle) {
        y = r.y + (r.h - t->h) / 2;
    } else if (label.vAlign == VAlign::Bottom) {
        y = r.y + r.h - t->h;
    }
    // Set before the copy, because the alpha stays with the texture from one drawing to the next.
    SDL_SetTextureAlphaMod(t->texture, color.a);
    const SDL_Rect at{x, y, t->w, t->h};
    SDL_RenderCopy(renderer_, t->texture, nullptr, &at);
}

}  // namespace plat::sdl
