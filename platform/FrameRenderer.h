#pragma once

#include <string>

namespace plat {

class UiNode;

// Draws the active tree into an offscreen frame and saves it as PNG. The SDL
// renderer provides one; a run without it answers "no renderer".
class FrameRenderer {
public:
    FrameRenderer() = default;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    virtual ~FrameRenderer() = default;
    virtual void SavePng(UiNode& root, const std::string& path) = 0;
};

}  // namespace plat
