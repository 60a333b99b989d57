#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace plat::sdl {

// DejaVu Sans and Sans Bold, opened once per pixel size. The font files are found
// at run time; without a bold face the regular one is emboldened, and without any
// font text is simply not drawn.
class FontCache {
public:
    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font at that pixel size, or null when no font file was found.
    TTF_Font* Get(int pixelSize, bool bold);
    [[nodiscard]] bool Available() const { return !regular_.empty(); }
    [[nodiscard]] std::size_t OpenCount() const { return fonts_.size(); }

    // Where the fonts are looked for, in order.
    static std::vector<std::filesystem::path> Candidates(bool bold);

private:
    static std::vector<unsigned char> ReadFirst(const std::vector<std::filesystem::path>& paths);
    void Clear();

    std::vector<unsigned char> regular_;
    std::vector<unsigned char> bold_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ttf_ = false;
};

}  // namespace plat::sdl
