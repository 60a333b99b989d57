#pragma once

#include <string>
#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// On one choice button of the language panel per language.
class CargarIdioma : public plat::Script<CargarIdioma> {
public:
    plat::UiNode* buttonIdioma = nullptr;
    std::string nombreFicheroIdioma;
    std::vector<plat::TextLabel*> textosDinamicos;  // taken from the start-up script

    void Start() override;
    // Click listener: changes to this button's language.
    void CargarIdiomaX();
};
