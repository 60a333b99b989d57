#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/FontCache.h"

namespace testing_support {

// Height in pixels of `text` as the renderer wraps it at `ancho` pixels and `pixeles` font size.
inline int AltoDeTexto(plat::sdl::FontCache& fuentes, const std::string& text, int pixeles, int ancho,
                       bool bold = false) {
    TTF_Font* fuente = fuentes.Get(pixeles, bold);
    EXPECT_NE(fuente, nullptr);
    if (fuente == nullptr) {
        return 0;
    }
    SDL_Surface* superficie =
        TTF_RenderUTF8_Blended_Wrapped(fuente, text.c_str(), SDL_Color{0, 0, 0, 255}, static_cast<Uint32>(ancho));
    EXPECT_NE(superficie, nullptr);
    if (superficie == nullptr) {
        return 0;
    }
    const int alto = superficie->h;
    SDL_FreeSurface(superficie);
    return alto;
}

}  // namespace testing_support
