#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/FrameRenderer.h"
#include "platform/Geometry.h"
#include "platform/sdl/SdlRenderer.h"

namespace plat::sdl {

// The window's renderer drawing into a memory surface instead, with no video
// driver: the frames of headless runs and tests.
class OffscreenRenderer : public FrameRenderer {
public:
    explicit OffscreenRenderer(int width = static_cast<int>(kReferenceWidth),
                               int height = static_cast<int>(kReferenceHeight), std::filesystem::path imagesDir = {});
    ~OffscreenRenderer() override;

    // Draws the tree as last laid out.
    void Render(const UiNode& root);
    // Render, then the frame as a PNG file; throws FileError when it cannot be written.
    void SavePng(UiNode& root, const std::string& path) override;

    [[nodiscard]] SDL_Surface* Surface() const { return surface_; }
    [[nodiscard]] SdlRenderer& Drawer() { return *drawer_; }
    // The pixel at (x, y) of the last frame.
    [[nodiscard]] SDL_Color PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace plat::sdl
