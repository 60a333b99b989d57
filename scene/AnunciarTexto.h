#pragma once

#include <cstdint>
#include <string>

#include "platform/ScreenScript.h"

// Reads a label out to a screen reader whenever it shows a new text, or shows
// again (a notice, a score), as a live region does: preceded by text `etiqueta` of the current
// language when there is one ("Score: 4 / 5").
class AnunciarTexto : public plat::Script<AnunciarTexto> {
public:
    std::int32_t etiqueta = -1;

    void Update() override;

private:
    std::string anunciado_;
    // The frame of the last update: a gap means the label was hidden and shows again.
    std::uint64_t visto_ = 0;
};
