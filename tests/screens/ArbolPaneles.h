#pragma once

// Small hand-built trees for the navigation tests, on a headless app: a few
// panels with their records, two routine managers, the top menu bar with the
// back button, and a training record in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"
#include "screens/ValoresPanel.h"
#include "support/TestApp.h"

namespace navegacion_prueba {

// A routine manager stand-in: it plays one long routine until stopped.
class GestorPrueba : public plat::Script<GestorPrueba> {
public:
    void Tocar() { StartRoutine(Larga()); }

private:
    static plat::Routine Larga() { co_await plat::WaitSeconds{60}; }
};

inline plat::UiNode& Panel(plat::UiNode& parent, const std::string& name, bool conValores = true) {
    plat::UiNode& panel = parent.AddChild(name);
    panel.rect = plat::RectTransform::Stretch();
    if (conValores) {
        panel.AddScript<ValoresPanel>();
    }
    panel.SetActive(false);
    return panel;
}

inline plat::UiNode& Boton(plat::UiNode& parent, const std::string& name) {
    plat::UiNode& boton = parent.AddChild(name);
    boton.rect = plat::RectTransform::At(0.5F, 0.5F, 200, 100);
    boton.Add<plat::Image>();
    boton.Add<plat::Button>();
    boton.AddChild("Text").Add<plat::TextLabel>();
    return boton;
}

inline std::unique_ptr<IntervalosEntrenamiento> RegistroNuevo() {
    auto registro = std::make_unique<IntervalosEntrenamiento>();
    registro->IdiomaId = "EN";
    registro->TeoriaActivaId = -1;
    return registro;
}

// Every test starts from the launch state with a toolbox and a new record.
struct EstadoLimpio : ::testing::Test {
    void SetUp() override {
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        AAValores::miIntervalosEntrenamiento = RegistroNuevo();
    }
    void TearDown() override { AAValores::Reset(); }
    static AAUtilPantallas& util() { return acceso::Herramienta<AAUtilPantallas>(); }
    // Starts the app on the tree, with `delante` the one panel in front.
    void Arrancar(std::unique_ptr<plat::UiNode> root, plat::UiNode& delante) {
        delante.SetActive(true);
        app = std::make_unique<testing_support::TestApp>(std::move(root), "screens");
        app->App().Load();
        app->Frames(1);
    }
    std::unique_ptr<testing_support::TestApp> app;
};

}  // namespace navegacion_prueba
