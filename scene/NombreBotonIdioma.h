#pragma once

#include "platform/ScreenScript.h"

// Gives the language button the name a screen reader reads for its badge:
// "Language: English", in the current language, after every change of language.
class NombreBotonIdioma : public plat::Script<NombreBotonIdioma> {
public:
    void Update() override;
};
