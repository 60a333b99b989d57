#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/Geometry.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace plat {
class UiNode;
class Image;
class RawImage;
class Toggle;
class Slider;
class ScrollView;
class TextLabel;
}  // namespace plat

namespace plat::sdl {

// Draws a laid-out screen tree onto an SDL renderer: active nodes in child order,
// each inside the clip of its scroll views, letterboxed into the output.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer, std::filesystem::path imagesDir = {});
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // What shows where no panel draws: inside the reference frame and in the bars beside it.
    void SetBackground(Color frame, Color bars);
    // The tree as last laid out, into an output of w x h pixels.
    void Draw(const UiNode& root, int outputW, int outputH);
    [[nodiscard]] const Letterbox& Box() const { return box_; }

    [[nodiscard]] const TextCache& Texts() const { return texts_; }
    [[nodiscard]] const ShapeCache& Shapes() const { return shapes_; }

    static SDL_Color ToSdl(const Color& c);

    // The pixel size a label is drawn at in the rect r of the output (after a Draw).
    int TextSize(const TextLabel& label, const PixelRect& r);

private:
    void DrawNode(const UiNode& node);
    void DrawScrollBar(const ScrollView& scroll, const UiNode& view, const PixelRect& clip);
    bool WordsFitKept(const std::string& text, int pixelSize, bool bold, int width);
    void DrawImage(const Image& image, const Color& tint, const PixelRect& r);
    void DrawRawImage(const RawImage& raw, const PixelRect& r);
    void DrawToggle(const Toggle& toggle, const Rect& r);
    void DrawSlider(const Slider& slider, const Rect& r);
    void DrawText(const TextLabel& label, const PixelRect& r);
    void DrawSprite(SDL_Texture* texture, const PixelRect& r, const Color& c);

    SDL_Renderer* renderer_;
    FontCache fonts_;
    TextCache texts_;
    ShapeCache shapes_;
    SpriteCache sprites_;
    Letterbox box_;
    Color frameColor_{1, 1, 1, 1};
    Color barColor_{0.07F, 0.08F, 0.09F, 1};
    std::map<std::tuple<std::string, int, bool, int>, bool> wordsFit_;
};

}  // namespace plat::sdl
