/*
 * Loads PNG pictures on demand into blended, linearly scaled textures and keeps each result by
 * name until the cache is destroyed. The textures belong to the cache, which must go before its
 * renderer does.
 */
#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/TextResources.h"

namespace plat::sdl {

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

SpriteCache::~SpriteCache() {
    for (auto& [name, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* SpriteCache::Get(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) {
        // May be null: the name was tried before and failed.
        return it->second;
    }
    SDL_Texture* texture = nullptr;
    // A refused name or an empty directory skips the load and is stored as null below, without a
    // log line.
    if (TextResources::IsPlainName(name) && !directory_.empty()) {
        const std::filesystem::path path = directory_ / (name + ".png");
        if (SDL_Surface* surface = IMG_Load(path.string().c_str())) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        // Covers both a file that did not load and a texture that could not be made.
        if (texture == nullptr) {
            Log::Info("no picture " + path.string() + ": drawn as a plain shape");
        } else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    // Failures are remembered too, so a missing picture is looked for once.
    textures_[name] = texture;
    return texture;
}

}  // namespace plat::sdl
