// Every control a tap can reach is at least 24 x 24 pixels in a window of the
// default size on a 1366 x 768 desktop (the portrait frame about 720 pixels high
// once the desktop's panels are off), on every panel through an exam.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/EventSystem.h"
#include "scene/Scene.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"

namespace {

constexpr float kAltoVentana = 720;
constexpr float kMinimoPixeles = 24;
constexpr float kMinimo = kMinimoPixeles * plat::kReferenceHeight / kAltoVentana;

void RevisarObjetivos(plat::UiNode& root, plat::UiNode& node, const std::string& momento) {
    if (!node.ActiveSelf()) {
        return;
    }
    const bool control = node.Find<plat::Button>() != nullptr || node.Find<plat::Toggle>() != nullptr ||
                         node.Find<plat::Slider>() != nullptr;
    // What a tap at its centre reaches: a control covered there is no target.
    if (control && plat::EventSystem::Interactable(node) &&
        plat::EventSystem::HitTest(root, node.WorldRect().Center()).control == &node) {
        const plat::Rect r = node.WorldRect();
        EXPECT_GE(std::min(r.w, r.h), kMinimo)
            << momento << ": " << node.Path() << " is " << r.w << " x " << r.h << " units, "
            << std::min(r.w, r.h) * kAltoVentana / plat::kReferenceHeight << " px";
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        RevisarObjetivos(root, node.Child(i), momento);
    }
}

struct TamanoObjetivos : testing_support::AppPrueba {
    void SetUp() override { Arrancar(scene::BuildScene(), "objetivos"); }
    void Revisar(const std::string& momento) {
        app->Frames(2);
        RevisarObjetivos(app->Root(), app->Root(), momento);
    }
};

TEST_F(TamanoObjetivos, EveryTargetIsAtLeast24PixelsInTheDefaultLaptopWindow) {
    Revisar("home");
    app->Tap(Nodo("*/Ir-Ajustes"));
    Revisar("settings");
    app->Tap(Nodo("*/Button-Atras"));
    testing_support::AbrirExamen(*app);
    Revisar("listening");
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Seconds(1);
    app->Tap(Nodo("*/Button-Responder"));
    Revisar("answering");
    app->Tap(Nodo("*/Grid-Respuestas/#6/#0"));
    app->Tap(Nodo("*/Grid-Preguntas/#0"));
    app->Tap(Nodo("*/Button-Comprobar"));
    Revisar("checked, with the replay controls");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Teoria"));
    Revisar("theory menu");
    app->Tap(Nodo("*/Ir-Teoria-2"));
    Revisar("theory page");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    testing_support::RecorrerOtrosPaneles(*app, [&](const std::string& momento) { Revisar(momento); });
}

}  // namespace
