#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class TextLabel;
}

// On a fixed label whose text a second label shows too.
class ClonarTexto : public plat::Script<ClonarTexto> {
public:
    plat::TextLabel* textoAClonar = nullptr;

    void Clonar();
};
