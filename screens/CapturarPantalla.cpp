/*
 * A click reads the local time, builds a file name from it and has the platform save the screen
 * under that name.
 */
#include "screens/CapturarPantalla.h"

#include "platform/Services.h"
#include "platform/UiNode.h"

void CapturarPantalla::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { CapturarPantallaX(); });
}

void CapturarPantalla::CapturarPantallaX() {
    plat::Services& servicios = plat::Svc();
    servicios.SaveScreenshot(DevolverNombreCaptura(servicios.LocalTimeTicks()));
}

// Ticks 42 give "Quillory-cantrelo-42.png"; equal ticks give equal names.
std::string CapturarPantalla::DevolverNombreCaptura(std::int64_t ticksLocales) {
    return "Quillory-cantrelo-" + std::to_string(ticksLocales) + ".png";
}
