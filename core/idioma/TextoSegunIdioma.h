#pragma once

#include <cstdint>

#include "core/idioma/SeguirIdioma.h"
#include "platform/ScreenScript.h"

// A label that always shows text `indice` of the current language: written
// when it starts and again after every change of language.
class TextoSegunIdioma : public plat::Script<TextoSegunIdioma> {
public:
    std::int32_t indice = -1;

    void Update() override;

private:
    SeguirIdioma idioma_;
    std::int32_t escrito_ = -1;
};
