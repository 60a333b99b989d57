// The levels panel: 40 numbered buttons with their counts and totals, the
// highlight of the level chosen last, and the level choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "exam/ExamenFixture.h"
#include "levels/ActivarNivel.h"
#include "levels/ClonarElemento_UI.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/ValoresPanel.h"
#include "support/AppPrueba.h"
#include "support/RegistroPrueba.h"

namespace {

using examen_prueba::CrearBoton;
using testing_support::Registro;

constexpr plat::Color kActivo{1, 0.5F, 0, 1};
constexpr plat::Color kNoActivo{0.9F, 0.9F, 0.9F, 1};

// Builds by hand the small tree of panels that the level scripts need. A test first sets up the
// saved record, if it needs to, and then calls Montar, which starts the app on it.
struct Niveles : testing_support::AppPrueba {
    void SetUp() override { testing_support::EstadoDePrueba(4); }
    // The pointers kept here look into the tree, whose ownership passes to Arrancar at the end.
    // Moving the unique_ptr does not move the nodes, so the pointers stay good.
    void Montar() {
        auto root = std::make_unique<plat::UiNode>("Inicio");
        escuchar = &root->AddChild("Panel-Escuchar");
        escuchar->AddScript<ValoresPanel>();
        escuchar->SetActive(false);
        mensaje = &escuchar->AddChild("Texto-Mensaje").Add<plat::TextLabel>();
        plat::UiNode& botonEscuchar = CrearBoton(*escuchar, "Button-Escuchar");
        botonEscuchar.SetActive(false);
        plat::UiNode& botonResponder = CrearBoton(*escuchar, "Button-Responder");
        banner = &escuchar->AddChild("Texto-Nivel").Add<plat::TextLabel>();

        panel = &root->AddChild("Panel-Niveles");
        panel->AddScript<ValoresPanel>();
        totalBien = &panel->AddChild("Texto-TotalBien").Add<plat::TextLabel>();
        totalMal = &panel->AddChild("Texto-TotalMal").Add<plat::TextLabel>();
        // The template sits under an inactive node, so only its copies in the grid are seen.
        plat::UiNode& plantillas = panel->AddChild("Plantillas");
        plantillas.SetActive(false);
        plat::UiNode& plantilla = CrearBoton(plantillas, "Button-Nivel");
        // The order of the children matters, since Texto reads them by position: 0 is the button's
        // own label, 1 this ornament, 2 the right count and 3 the wrong count.
        plantilla.AddChild("Adorno");
        plantilla.AddChild("Cuenta-Bien").Add<plat::TextLabel>();
        plantilla.AddChild("Cuenta-Mal").Add<plat::TextLabel>();
        auto& nivel = plantilla.AddScript<ActivarNivel>();
        // Set once on the template and carried by every copy, so all the level buttons drive the
        // same listening panel.
        nivel.panelMostrar = escuchar;
        nivel.mensajeEntrenamiento = &mensaje->Node();
        nivel.buttonEscucharTest = &botonEscuchar;
        nivel.buttonResponderTest = &botonResponder;
        nivel.nivelActivo = &banner->Node();

        grid = &panel->AddChild("Marco").AddChild("Grid-Niveles");
        auto& s = grid->AddScript<ClonarElemento_UI>();
        s.elementoAClonar = &plantilla;
        s.textoTotalBien = totalBien;
        s.textoTotalMal = totalMal;
        s.nivelActivoColor = kActivo;
        s.nivelNoActivoColor = kNoActivo;

        // Comes last, because the scripts run from here on and need their links in place.
        Arrancar(std::move(root), "niveles");
    }

    // Levels count from 1 and children from 0: level 7 is child 6.
    plat::UiNode& Nivel(int n) const { return grid->Child(static_cast<std::size_t>(n - 1)); }
    static std::string Texto(const plat::UiNode& boton, std::size_t hijo) {
        return boton.Child(hijo).Get<plat::TextLabel>().text;
    }
    plat::Color Color(int n) const { return Nivel(n).Get<plat::Button>().colors.normal; }
    void Elegir(int n) const { Nivel(n).Get<plat::Button>().Click(); }
    // Does by hand what going back would do. The frame is needed because counts and highlight are
    // redrawn while a frame runs, not when the panel is activated.
    void MostrarNiveles() const {
        escuchar->SetActive(false);
        panel->SetActive(true);
        app->Frames(1);
    }

    plat::UiNode* panel = nullptr;
    plat::UiNode* escuchar = nullptr;
    plat::UiNode* grid = nullptr;
    plat::TextLabel* totalBien = nullptr;
    plat::TextLabel* totalMal = nullptr;
    plat::TextLabel* mensaje = nullptr;
    plat::TextLabel* banner = nullptr;
};

TEST_F(Niveles, ANewRecordShowsFortyNumberedButtonsWithZeroCountsAndNoHighlight) {
    Montar();
    ASSERT_EQ(grid->ChildCount(), 40U);
    for (int n = 1; n <= 40; ++n) {
        EXPECT_TRUE(Nivel(n).ActiveSelf());
        EXPECT_EQ(Nivel(n).GetScript<ActivarNivel>().nivel, n);
        EXPECT_EQ(Texto(Nivel(n), 0), std::to_string(n));
        EXPECT_EQ(Texto(Nivel(n), 2), "0");
        EXPECT_EQ(Texto(Nivel(n), 3), "0");
        EXPECT_EQ(Color(n), kNoActivo) << n;
    }
    EXPECT_EQ(totalBien->text, "0");
    EXPECT_EQ(totalMal->text, "0");
    // Both requests to redraw must be used up by the first drawing, or the panel would be drawn
    // again on every frame.
    EXPECT_FALSE(AAValores::actualizarEstadisticasPorNivel);
    EXPECT_FALSE(AAValores::actualizarMenuNiveles);
    // No level is chosen until a button is clicked, even though the record has an active level of
    // its own.
    EXPECT_EQ(AAValores::nivelActual, -1);
}

TEST_F(Niveles, ChoosingALevelArmsTheListeningPanelSavesAndMovesOn) {
    Montar();
    AAValores::iniciadoNuevoEntrenamiento = true;
    Elegir(7);
    EXPECT_EQ(AAValores::nivelActual, 7);
    // The record counts levels from 0, so level 7 is saved as 6.
    EXPECT_EQ(Registro().NivelActivoId, 6);
    ASSERT_TRUE(plat::Files::Exists(app->DataDir() / "cantrelo.bin"));
    // Read back from the file, which shows that the choice was saved at once and not just held in
    // memory.
    EXPECT_EQ(Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia())->NivelActivoId, 6);
    EXPECT_EQ(mensaje->text, "T123");
    EXPECT_EQ(Texto(*escuchar->FindChild("Button-Escuchar"), 0), "T124");
    // Made of T138, the level, a gap, the level again and T139. For level 40 the same pattern
    // gives the text checked further down.
    EXPECT_EQ(banner->text, "T1387    ... 7T139");
    EXPECT_TRUE(escuchar->FindChild("Button-Escuchar")->ActiveSelf());
    EXPECT_FALSE(escuchar->FindChild("Button-Responder")->ActiveSelf());
    EXPECT_FALSE(AAValores::iniciadoNuevoEntrenamiento);
    EXPECT_TRUE(escuchar->ActiveSelf());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(AAValores::panelActivo, "Panel-Escuchar");
    EXPECT_EQ(escuchar->GetScript<ValoresPanel>().panelAnterior, panel);

    // The highlight is redrawn only once the levels panel is in front again.
    EXPECT_EQ(Color(7), kNoActivo);
    // Brings the panel back for one frame. The loop then goes over all 40 buttons, so a highlight
    // left on a second one would be caught.
    MostrarNiveles();
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(Color(n), n == 7 ? kActivo : kNoActivo) << n;
    }
    Elegir(40);
    EXPECT_EQ(AAValores::nivelActual, 40);
    EXPECT_EQ(banner->text, "T13840    ... 40T139");
    MostrarNiveles();
    EXPECT_EQ(Color(7), kNoActivo);
    EXPECT_EQ(Color(40), kActivo);
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(Niveles, CountsRaisedWhileHiddenAreDrawnOnTheNextFrameInFront) {
    Montar();
    Elegir(7);
    // Index 6 is level 7 and index 0 is level 1. The totals add up all levels: 5 right, and 2 + 1
    // = 3 wrong.
    Registro().NivelesResultados[6].EjerciciosBien += 5;
    Registro().NivelesResultados[6].EjerciciosMal += 2;
    Registro().NivelesResultados[0].EjerciciosMal += 1;
    // Changing the record draws nothing by itself: this flag asks for it, and the request must
    // last through the hidden frames until the panel is in front.
    AAValores::actualizarEstadisticasPorNivel = true;
    app->Frames(2);
    EXPECT_EQ(Texto(Nivel(7), 2), "0") << "nothing is drawn while the panel is hidden";
    MostrarNiveles();
    EXPECT_EQ(Texto(Nivel(7), 2), "5");
    EXPECT_EQ(Texto(Nivel(7), 3), "2");
    EXPECT_EQ(Texto(Nivel(1), 3), "1");
    EXPECT_EQ(Texto(Nivel(2), 2), "0");
    EXPECT_EQ(totalBien->text, "5");
    EXPECT_EQ(totalMal->text, "3");
}

TEST_F(Niveles, AfterARestartTheSavedLevelIsHighlightedButNoLevelIsChosen) {
    // Set before Montar, as a loaded record would be. Counting from 0, 11 means level 12; level 11
    // is checked as well to catch a slip by one.
    Registro().NivelActivoId = 11;
    Montar();
    EXPECT_EQ(Color(12), kActivo);
    EXPECT_EQ(Color(11), kNoActivo);
    EXPECT_EQ(AAValores::nivelActual, -1);
}

// The level lives on in memory: the user is told the progress cannot be saved now,
// and the exam goes on; the next save that works keeps the level.
TEST_F(Niveles, AFailedSaveKeepsTheLevelInMemoryTellsTheUserAndGoesOn) {
    Montar();
    // A directory where the save file should be: the save cannot replace it.
    std::filesystem::create_directory(app->DataDir() / "cantrelo.bin");
    // Something inside keeps the directory from being removed as an empty one, so the save cannot
    // clear its way.
    std::filesystem::create_directory(app->DataDir() / "cantrelo.bin" / "keep");
    Elegir(3);
    EXPECT_FALSE(plat::Log::Errors().empty());
    // The failed save is meant to log an error, so it is dropped once it has been seen.
    plat::Log::Clear();
    EXPECT_EQ(AAValores::nivelActual, 3);
    EXPECT_EQ(Registro().NivelActivoId, 2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(escuchar->ActiveSelf());
    // The notice may already be on show or still be waiting in the queue, depending on how far the
    // app has got; either counts as told.
    const bool dicho =
        AAValores::idNotificacion == texto::kAvisoNoGuardado ||
        (!AvisoUsuario::Pendientes().empty() && AvisoUsuario::Pendientes().back() == texto::kAvisoNoGuardado);
    EXPECT_TRUE(dicho);
    std::filesystem::remove_all(app->DataDir() / "cantrelo.bin");
    // With the obstacle gone, a plain save must write level 3, stored as 2, without the level
    // being chosen again.
    acceso::Herramienta().SalvarEntrenamiento();
    EXPECT_EQ(Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia())->NivelActivoId, 2);
}

}  // namespace
