#pragma once

#include <cstdint>
#include <string>

#include "platform/ScreenScript.h"

namespace historial {

// Keeps the text label of its node showing text `texto` of the current language,
// for the labels the history adds to the screens (they are not in the fixed list).
class TextoHistorial_UI : public plat::Script<TextoHistorial_UI> {
public:
    std::int32_t texto = 0;

    void Update() override;

private:
    std::string idiomaVisto_;
    const void* textosVistos_ = nullptr;
};

}  // namespace historial
