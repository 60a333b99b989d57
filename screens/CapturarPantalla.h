#pragma once

#include <cstdint>
#include <string>

#include "platform/ScreenScript.h"

// The screenshot button: saves the screen as a PNG named by the local time; the
// platform chooses the folder.
class CapturarPantalla : public plat::Script<CapturarPantalla> {
public:
    void Start() override;
    void CapturarPantallaX();

    // "Quillory-cantrelo-" + local-time ticks (100 ns since 0001-01-01) + ".png".
    static std::string DevolverNombreCaptura(std::int64_t ticksLocales);
};
