// The exam panels as authored: the structure their scripts rely on, and answer
// buttons a finger can hit, on the real scene started from the shipped assets.
#include <gtest/gtest.h>

#include "core/AAValores.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "exam/ClonarButton_UI.h"
#include "exam/ComprobarEntrenamiento.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "scene/PanelEntrenar.h"
#include "scene/Scene.h"
#include "screens/ValoresPanel.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"

namespace {

struct Escena : testing_support::AppPrueba {
    void SetUp() override {
        // The exam state lives in static members of AAValores and would outlive a test, so it is
        // cleared before the scene starts and fills it again.
        AAValores::Reset();
        Arrancar(scene::BuildScene(), "escena-examen");
    }
    // Where a finger on the node's centre lands.
    const plat::UiNode* Alcanzado(const plat::UiNode& n) const {
        // Rects and hit tests are only as fresh as the last layout, and callers may just have
        // shown a panel or moved a scroll offset. The result is the control that takes the tap,
        // which tests compare by address with the node they aimed at.
        app->App().LayoutNow();
        return plat::EventSystem::HitTest(app->Root(), n.WorldRect().Center()).control;
    }
};

TEST_F(Escena, TheNoteBankHoldsOnePlayerPerNoteInAscendingOrder) {
    const plat::UiNode& notas = Nodo("*/Notas");
    // MIDI notes 36 to 96 inclusive: child i carries note 36 + i, so child 60 is note 96.
    ASSERT_EQ(notas.ChildCount(), 61U);
    for (std::size_t i = 0; i < notas.ChildCount(); ++i) {
        const std::string midi = std::to_string(36 + i);
        EXPECT_EQ(notas.Child(i).Name(), midi);
        EXPECT_EQ(notas.Child(i).Get<plat::AudioPlayer>().clip, midi);
    }
    // posMidiCentral is a child index, not a note number: it has to be 24, since 36 + 24 = 60.
    // Adding players below note 36 would shift it.
    EXPECT_EQ(notas.Child(static_cast<std::size_t>(AAValores::posMidiCentral)).Name(), "60");
}

TEST_F(Escena, TheExamPanelsHaveTheShapeTheirScriptsWalk) {
    plat::UiNode& escuchar = Nodo("*/Panel-Escuchar");
    plat::UiNode& entrenar = Nodo("*/Panel-Entrenar");
    for (const plat::UiNode* panel : {&escuchar, &entrenar}) {
        EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
        EXPECT_NE(panel->FindScript<ValoresPanel>(), nullptr) << panel->Name();
    }
    EXPECT_EQ(Nodo("*/Button-Responder").Parent()->Parent(), &escuchar);

    const auto& despues = Nodo("*/Panel-Entrenar/Disposicion").GetScript<ActualizarUIDespuesDeComprobar_UI>();
    // The grid is checked by address at a fixed depth under the scaled element, so an extra
    // wrapper node between them breaks this.
    EXPECT_EQ(&despues.elementoUIaEscalar->Child(0).Child(0), &Nodo("*/Grid-Preguntas"));
    const auto& reinicio = Nodo("*/Panel-Entrenar/Disposicion").GetScript<ReiniciarUIDespuesDeComprobar_UI>();
    // Restarting must undo exactly what checking did: what one script shows the other hides. A
    // node added to just one of the lists would keep its checked state into the next exam.
    EXPECT_EQ(despues.elementosUIaActivar, reinicio.elementosUIaDesactivar);
    EXPECT_EQ(despues.elementosUIaDesactivar, reinicio.elementosUIaActivar);
    EXPECT_GT(despues.nuevaEscalaEnY, reinicio.nuevaEscalaEnY);

    const auto& check = Nodo("*/Button-Comprobar").GetScript<ComprobarEntrenamiento>();
    EXPECT_EQ(check.entrenamientoRespondido, &Nodo("*/Grid-Preguntas"));
    // Marks are clones and keep the template's own flag.
    EXPECT_TRUE(check.graficaResultadoBIEN->ActiveSelf());
    EXPECT_TRUE(check.graficaResultadoMAL->ActiveSelf());

    EXPECT_EQ(Nodo("*/Grid-Respuestas").ChildCount(), AAValores::intervalosColeccion->Intervalos->size());
    // The scene's cell count is a constant of its own, so a catalogue that grows without it is
    // caught here.
    EXPECT_EQ(static_cast<std::size_t>(scene::kCeldasRespuesta), AAValores::intervalosColeccion->Intervalos->size());
}

TEST_F(Escena, EveryAnswerButtonIsLargeAndReachable) {
    for (IntervaloResultado& r : AAValores::miIntervalosEntrenamiento->IntervalosResultados) {
        r.Activo = true;
    }
    plat::UiNode& grid = Nodo("*/Grid-Respuestas");
    grid.GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
    // The panels are swapped by hand, without the navigation or an exam. The home panel goes off
    // so that it cannot take the taps meant for the grid.
    Nodo("*/Panel-Inicio").SetActive(false);
    Nodo("*/Panel-Entrenar").SetActive(true);
    // The first rect below is read without a layout call, so the newly shown panel needs this
    // frame to get its sizes.
    app->Frames(1);
    plat::UiNode& scroll = *grid.Parent();
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const plat::UiNode& boton = grid.Child(i).Child(0);
        const plat::Rect r = boton.WorldRect();
        EXPECT_GE(r.w, 200.0F) << i;
        EXPECT_GE(r.h, 110.0F) << i;
        EXPECT_GE(boton.Child(0).Get<plat::TextLabel>().fontSize, 44.0F) << i;
        // Scroll the cell into view, then a tap on its centre must reach the button.
        const plat::Rect vista = scroll.WorldRect();
        auto& desplazamiento = scroll.Get<plat::ScrollView>();
        // The rect was measured at the present offset, so the distance is added, not assigned: a
        // button centred at 1500 in a view centred at 1000 raises the offset by 500.
        desplazamiento.offset += r.y + r.h / 2 - (vista.y + vista.h / 2);
        app->App().LayoutNow();
        EXPECT_EQ(Alcanzado(boton), &boton) << "answer " << i;
    }
}

TEST_F(Escena, TheLevelChoiceOpensAnArmedListeningPanel) {
    testing_support::AbrirExamen(*app);
    EXPECT_TRUE(Nodo("*/Panel-Escuchar").ActiveInHierarchy());
    EXPECT_EQ(AAValores::panelActivo, "Panel-Escuchar");
    EXPECT_EQ(Nodo("*/Panel-Escuchar").GetScript<ValoresPanel>().panelAnterior, &Nodo("*/Panel-Niveles"));
    EXPECT_EQ(AAValores::nivelActual, 5);
    EXPECT_EQ(AAValores::indicesIntervalosActivos, (std::vector<std::int32_t>{6, 9, 12, 18}));
    EXPECT_FALSE(AAValores::iniciadoNuevoEntrenamiento);
    // Armed means that the listen button can be tapped at once while the answer button stays
    // hidden.
    EXPECT_EQ(Alcanzado(Nodo("*/Button-Escuchar")), &Nodo("*/Button-Escuchar"));
    EXPECT_FALSE(Nodo("*/Button-Responder").ActiveSelf());
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(Escena, TheCurrentAnswerIsOutlinedAndOnlyIt) {
    testing_support::AbrirExamen(*app);
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Tap(Nodo("*/Button-Responder"));
    // The outline is on the button, the cell's first child, and is read anew on each call.
    auto contorno = [&](int celda) {
        return Nodo("*/Grid-Respuestas/#" + std::to_string(celda) + "/#0").Get<plat::Image>().outlineWidth;
    };
    // Both cells belong to the chosen intervals 6, 9, 12 and 18, so their equal widths give the
    // baseline for an unchosen button.
    EXPECT_EQ(contorno(6), contorno(9));  // nothing chosen yet
    app->Tap(Nodo("*/Grid-Respuestas/#9/#0"));
    EXPECT_EQ(AAValores::indiceIntervaloRespuestaActual, 9);
    EXPECT_GT(contorno(9), contorno(6));
    app->Tap(Nodo("*/Grid-Respuestas/#18/#0"));
    EXPECT_GT(contorno(18), contorno(9));
    // Cell 9 back at the width of cell 6 shows that the outline moved with the second choice
    // instead of being added to the first.
    EXPECT_EQ(contorno(9), contorno(6));
}

}  // namespace
