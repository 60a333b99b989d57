#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

// A label that always shows text `indice` of the current language: written
// when it starts and again after every change of language.
class TextoSegunIdioma : public plat::Script<TextoSegunIdioma> {
public:
    std::int32_t indice = -1;

    void Update() override;
};
