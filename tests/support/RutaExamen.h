#pragma once

// The way a user reaches an armed level-5 exam over ascending m3, M3, P4 and P5:
// switch those on in the custom panel, save, choose level 5.
#include <functional>
#include <string>

#include "platform/headless/ScriptRunner.h"
#include "support/TestApp.h"

namespace testing_support {

inline void AbrirExamen(TestApp& app) {
    auto tocar = [&app](const std::string& path) { app.Tap(plat::ScriptRunner::Resolve(app.Root(), path)); };
    tocar("*/Ir-Personalizar");
    for (const char* celda : {"6", "9", "12", "18"}) {
        tocar(std::string("*/Grid-Intervalos/") + celda + "/#0");
    }
    tocar("*/Button-Guardar");
    tocar("*/Grid-Niveles/#4");
}

}  // namespace testing_support

namespace testing_support {

// From home, each panel beyond the exam that the scene offers (custom, levels,
// results as a list and as a table) is opened in turn and handed to revisar,
// then left by the back button. Call it on the home panel after AbrirExamen, so
// that saving the custom panel leads on to the levels panel.
inline void RecorrerOtrosPaneles(TestApp& app, const std::function<void(const std::string&)>& revisar) {
    auto nodo = [&app](const std::string& name) { return app.Root().FindActive(name); };
    auto tocar = [&app](plat::UiNode* n) { app.Tap(*n); };
    auto atras = [&] {
        if (plat::UiNode* b = nodo("Button-Atras")) {
            tocar(b);
        }
    };
    if (plat::UiNode* ir = nodo("Ir-Personalizar")) {
        tocar(ir);
        revisar("custom panel");
        tocar(nodo("Button-Guardar"));
        revisar("levels panel");
        atras();
        atras();
    }
    if (plat::UiNode* ir = nodo("Ir-Resultados")) {
        tocar(ir);
        revisar("results list");
        if (plat::UiNode* tabla = nodo("Ir-ResultadosTabla")) {
            tocar(tabla);
            revisar("results table");
            atras();
        }
        atras();
    }
}

}  // namespace testing_support
