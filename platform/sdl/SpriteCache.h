#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

namespace plat::sdl {

// Pictures from the images folder (<name>.png), loaded once each. A name that is
// not a plain file name, or a picture that cannot be loaded, gives null (the
// caller draws a plain shape instead).
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path directory);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    SDL_Texture* Get(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path directory_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace plat::sdl
