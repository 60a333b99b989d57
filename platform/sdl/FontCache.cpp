/*
 * Opens SDL_ttf fonts by pixel size and weight over font files that the constructor reads into
 * memory once. Get serves a font from fonts_ or opens it, and Clear closes the whole set, both
 * when it is full and on destruction. Open fonts go on reading from regular_ and bold_, so those
 * bytes must stay unchanged while a font is open.
 */
#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <fstream>

#include "platform/Log.h"

namespace plat::sdl {
namespace {

// Sizes change with the window; an open font per size seen stays cheap up to this many.
constexpr std::size_t kMaxOpenFonts = 48;
constexpr int kMaxPixelSize = 512;
// Also keeps the length within the int that SDL_RWFromConstMem takes: 64 MiB is 67108864 bytes.
constexpr std::uintmax_t kMaxFontFileBytes = 64u << 20;

}  // namespace

FontCache::FontCache() {
    // The library counts its users: each cache holds one reference.
    ttf_ = TTF_Init() == 0;
    regular_ = ReadFirst(Candidates(false));
    bold_ = ReadFirst(Candidates(true));
    if (regular_.empty()) {
        Log::Error("no DejaVu Sans font found (fonts-dejavu): text is not drawn");
    }
}

FontCache::~FontCache() {
    Clear();
    if (ttf_) {
        TTF_Quit();
    }
}

std::vector<std::filesystem::path> FontCache::Candidates(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    return {std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file,
            std::filesystem::path("/usr/share/fonts/dejavu") / file,
            std::filesystem::path("/usr/share/fonts/TTF") / file,
            std::filesystem::path("/usr/local/share/fonts") / file,
            std::filesystem::path("/system/fonts") / (bold ? "Roboto-Bold.ttf" : "Roboto-Regular.ttf")};
}

std::vector<unsigned char> FontCache::ReadFirst(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec || size == 0 || size > kMaxFontFileBytes) {
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            return bytes;
        }
    }
    return {};
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    if (!ttf_ || regular_.empty()) {
        return nullptr;
    }
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Sizes 600 and 512 share one font after the clamp. The key holds the weight asked for even
    // when the regular face stands in, since the bold style is set on the font itself.
    const auto key = std::make_pair(size, bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    if (fonts_.size() >= kMaxOpenFonts) {
        // This closes the fonts handed out earlier, so a pointer from Get must not be kept across
        // a later Get.
        Clear();
    }
    const bool ownBold = bold && !bold_.empty();
    const auto& bytes = ownBold ? bold_ : regular_;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font == nullptr) {
        return nullptr;
    }
    if (bold && !ownBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts_[key] = font;
    return font;
}

void FontCache::Clear() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
}

}  // namespace plat::sdl
