/*
 * Measures the words one at a time with SDL_ttf, in the font the cache gives, and stops at the
 * first that is too wide.
 */
#include "platform/sdl/WordsFit.h"

#include <SDL_ttf.h>

namespace plat::sdl {

bool WordsFit(FontCache& fonts, const std::string& text, int pixelSize, bool bold, int width) {
    TTF_Font* font = fonts.Get(pixelSize, bold);
    if (font == nullptr) {
        return true;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(" \n", start);
        const std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0;
        int h = 0;
        // Separators in a row give an empty word, which is skipped; a word that cannot be measured
        // counts as fitting.
        if (!word.empty() && TTF_SizeUTF8(font, word.c_str(), &w, &h) == 0 && w > width) {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace plat::sdl
