#pragma once

#include "platform/ScreenScript.h"

// The previous arrow of the theory navigation bar; the bar's parent holds the pages.
class NavegarIzquierdaTeoria_UI : public plat::Script<NavegarIzquierdaTeoria_UI> {
public:
    void Start() override;
    void NavegarIzquierdaTeoria();
};
