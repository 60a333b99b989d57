#pragma once

#include <cstdint>

#include "platform/Routine.h"

// The two results views share one refresh flag and the first one drawn takes it,
// so a view also redraws on its first frame after it was hidden: it never shows
// counts from before a change that another view took the flag for.
class VistaMostrada {
public:
    // True on the first frame the view runs after it was hidden (or ever); call it once a frame.
    bool RecienMostrada() {
        const std::uint64_t frame = plat::Time::Frame();
        const bool mostrada = !vista_ || frame != ultimoFrame_ + 1;
        vista_ = true;
        ultimoFrame_ = frame;
        return mostrada;
    }

private:
    bool vista_ = false;
    std::uint64_t ultimoFrame_ = 0;
};
