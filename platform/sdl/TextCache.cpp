/*
 * Renders text through SDL_ttf and keeps the textures under a byte budget. Get builds a key from
 * all that shapes the pixels and calls Render only on a miss; EndFrame moves the frame stamp on,
 * which lets older entries be evicted. A pointer from Get therefore holds at least until the next
 * EndFrame.
 */
#include "platform/sdl/TextCache.h"

namespace plat::sdl {
namespace {

int WrapAlign(HAlign align) {
    switch (align) {
        case HAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case HAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case HAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), entries_(budgetBytes) {}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                                  SDL_Color color) {
    if (text.empty()) {
        return nullptr;
    }
    // Alpha is left out of texture and key, so labels that differ only in alpha share one entry.
    color.a = 255;
    const std::uint32_t rgb =
        (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    const Key key{text, pixelSize, bold, wrapWidth, align, rgb};
    const TextTexture* found = entries_.Find(key, frame_);
    // A failed render is kept too, with a null texture and 0 bytes, so it is not repeated on every
    // call.
    if (found == nullptr) {
        const TextTexture made = Render(text, pixelSize, bold, wrapWidth, align, color);
        found = entries_.Insert(key, made, made.texture, made.w, made.h, frame_);
    }
    return found->texture != nullptr ? found : nullptr;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                              SDL_Color color) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (font == nullptr) {
        return {};
    }
    // The alignment is state of the font itself, so it is set before each render.
    TTF_SetFontWrappedAlign(font, WrapAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    // A negative wrapWidth was passed as 0 above, since the cast to Uint32 would have made it
    // huge.
    if (surface == nullptr) {
        return {};
    }
    TextTexture out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.w = surface->w;
    out.h = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    ++created_;
    return out;
}

void TextCache::EndFrame() {
    ++frame_;
}

}  // namespace plat::sdl
