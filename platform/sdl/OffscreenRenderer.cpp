/*
 * Draws a UI tree into a 32-bit memory surface through SDL's software renderer, so that frames can
 * be saved as PNG or read pixel by pixel. PixelAt reads whatever the surface holds, so Render has
 * to come first; SavePng renders by itself.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL_image.h>

#include <cstddef>
#include <stdexcept>

#include "platform/Errors.h"

namespace plat::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path imagesDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ == nullptr) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
        throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, std::move(imagesDir));
}

OffscreenRenderer::~OffscreenRenderer() {
    // Textures belong to the renderer and go first.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const UiNode& root) {
    drawer_->Draw(root, surface_->w, surface_->h);
    SDL_RenderPresent(renderer_);
}

void OffscreenRenderer::SavePng(UiNode& root, const std::string& path) {
    Render(root);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        throw FileError("cannot write " + path + ": " + IMG_GetError());
    }
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
    // Positions outside the surface read as transparent black.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // The pitch counts bytes and may include padding, so the row is found in bytes before it is
    // indexed as 4-byte pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace plat::sdl
