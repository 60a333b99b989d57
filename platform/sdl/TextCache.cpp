#include "platform/sdl/TextCache.h"

namespace plat::sdl {
namespace {

// A text not drawn for this many frames is released (counters and messages change).
constexpr std::uint64_t kKeepFrames = 180;
constexpr std::size_t kMaxEntries = 4096;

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

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.text.texture != nullptr) {
            SDL_DestroyTexture(entry.text.texture);
        }
    }
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                                  SDL_Color color) {
    if (text.empty()) {
        return nullptr;
    }
    color.a = 255;
    const std::uint32_t rgb =
        (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    Key key{text, pixelSize, bold, wrapWidth, align, rgb};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries) {
            ReleaseUnusedSince(frame_);
        }
        it = entries_.emplace(std::move(key), Entry{Render(text, pixelSize, bold, wrapWidth, align, color), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.text.texture != nullptr ? &it->second.text : nullptr;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align,
                              SDL_Color color) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (font == nullptr) {
        return {};
    }
    TTF_SetFontWrappedAlign(font, WrapAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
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
    if (frame_ >= kKeepFrames) {
        ReleaseUnusedSince(frame_ - kKeepFrames);
    }
    ++frame_;
}

void TextCache::ReleaseUnusedSince(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < frame) {
            if (it->second.text.texture != nullptr) {
                SDL_DestroyTexture(it->second.text.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::sdl
