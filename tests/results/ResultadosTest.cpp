// Results views: the list of intervals in both modes, the grid of counts, the
// mode switch and its caption, and the totals over the levels.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Acceso.h"
#include "platform/Log.h"
#include "results/AAUtilResultados.h"
#include "results/ActivarDesactivarVistaResultadosTODOS_UI.h"
#include "results/ClonarTextoResultadoACTIVOS_UI.h"
#include "results/ClonarTextoResultadoTODOS_UI.h"
#include "support/AppPrueba.h"
#include "support/RegistroPrueba.h"

namespace {

using testing_support::Registro;

// Builds a small scene with both results views, runs the real view scripts on it and reads back
// the label texts. A test usually fills the record, mounts the scene, changes counts or flags,
// lets a frame run and compares the strings shown. Control goes through shared flags in AAValores:
// one asks for a redraw, one holds the list's mode, one reports a language change. The record is
// shared too, so writing to it changes nothing on screen until a redraw.
constexpr int kIntervalos = 57;

// Grid position p (0 to 56, row by row) holds the interval named here: reversed,
// so a cell is found by its name and never by its place.
int NombreDeCelda(int p) {
    // Place 0 gives 56 and place 56 gives 0, so a view that filled cells by position would show
    // the wrong counts.
    return kIntervalos - 1 - p;
}

struct Resultados : testing_support::AppPrueba {
    // Prepares only the record. The app starts in Montar, so a test can set counts and switches
    // before the views first draw.
    void SetUp() override { testing_support::EstadoDePrueba(kIntervalos); }
    // Call once per test, before anything that reads a view. The argument is the switch's state as
    // stored in the scene, before any script has run.
    void Montar(bool toggleEncendido = false) {
        auto root = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& plantillas = root->AddChild("Plantillas");
        plantillas.SetActive(false);
        plat::UiNode& id = plantillas.AddChild("Texto-IdIntervalo");
        id.Add<plat::TextLabel>();
        plat::UiNode& bien = plantillas.AddChild("Texto-ResultadoBien");
        bien.Add<plat::TextLabel>();
        plat::UiNode& mal = plantillas.AddChild("Texto-ResultadoMal");
        mal.Add<plat::TextLabel>();
        plat::UiNode& celda = plantillas.AddChild("Texto-Resultado");
        celda.Add<plat::TextLabel>();

        lista = &root->AddChild("Panel-Resultados").AddChild("Lista-Resultados");
        // The heading is child 0, so the row of interval i is child i + 1.
        lista->AddChild("Encabezado").Add<plat::TextLabel>().text = "heading";
        for (int i = 0; i < kIntervalos; ++i) {
            lista->AddChild("Fila-" + std::to_string(i)).SetActive(false);
        }
        totalBien = &root->AddChild("Texto-TotalBien").Add<plat::TextLabel>();
        totalMal = &root->AddChild("Texto-TotalMal").Add<plat::TextLabel>();
        auto& s = lista->AddScript<ClonarTextoResultadoACTIVOS_UI>();
        s.textIdIntervalo = &id;
        s.textResultadoBIEN = &bien;
        s.textResultadoMAL = &mal;
        s.textoTotalBien = totalBien;
        s.textoTotalMal = totalMal;

        plat::UiNode& modo = root->AddChild("Toggle-Resultados");
        toggle = &modo.Add<plat::Toggle>();
        // Set without notifying, so the starting state is plain data and not a user's change of
        // mode.
        toggle->SetIsOnWithoutNotify(toggleEncendido);
        caption = &root->AddChild("Texto-Modo").Add<plat::TextLabel>();
        modo.AddScript<ActivarDesactivarVistaResultadosTODOS_UI>().mensajeEntrenamiento = &caption->Node();

        panelTabla = &root->AddChild("Panel-ResultadosTabla");
        panelTabla->SetActive(false);
        tabla = &panelTabla->AddChild("Tabla-Resultados");
        for (int k = 0; k < 100; ++k) {
            const int fila = k / 5;
            const int columna = k % 5;
            // Row 0 and the first two columns are decoration, which leaves 19 rows of 3 cells, the
            // 57 intervals.
            const bool esCelda = fila >= 1 && columna >= 2;
            // For k = 7 the row is 1 and the column 2, so the place is 0 and the name 56. For k =
            // 13 the place is 3 + 1 = 4 and the name 52.
            tabla->AddChild(esCelda ? std::to_string(NombreDeCelda(3 * (fila - 1) + columna - 2)) : "Adorno");
        }
        tabla->AddScript<ClonarTextoResultadoTODOS_UI>().textResultados = &celda;

        // Ownership of the tree passes on here; the raw pointers kept above stay usable because
        // the nodes themselves don't move.
        Arrancar(std::move(root), "resultados");
    }

    static void Contar(int i, int bien, int mal) {
        Registro().IntervalosResultados[i].EjerciciosBien = bien;
        Registro().IntervalosResultados[i].EjerciciosMal = mal;
    }
    static void Activar(const std::vector<int>& indices, bool valor = true) {
        for (const int i : indices) {
            Registro().IntervalosResultados[i].Activo = valor;
        }
    }
    // Raises the shared flag and runs one frame, in which the view on show takes the request.
    void Redibujar() const {
        AAValores::actualizarEstadisticasPorIntervalos = true;
        app->Frames(1);
    }
    // The rows shown, as "id right wrong".
    std::vector<std::string> Filas() const {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < lista->ChildCount(); ++i) {
            const plat::UiNode& fila = lista->Child(i);
            if (!fila.ActiveSelf()) {
                // A hidden row must have lost its labels, or old and new ones would pile up when
                // it is shown again.
                EXPECT_EQ(fila.ChildCount(), 0U) << "hidden row " << i << " keeps labels";
                continue;
            }
            EXPECT_EQ(fila.ChildCount(), 3U) << "row " << i;
            std::string s;
            for (std::size_t k = 0; k < fila.ChildCount(); ++k) {
                s += (k > 0 ? " " : "") + fila.Child(k).Get<plat::TextLabel>().text;
            }
            out.push_back(s);
        }
        return out;
    }
    // Finds the cell by name, so the interval must still have a cell named for it. The single
    // child expected shows that a redraw replaces the old label instead of adding one.
    std::string Celda(int intervalo) const {
        const plat::UiNode* celda = tabla->FindChild(std::to_string(intervalo));
        EXPECT_EQ(celda->ChildCount(), 1U);
        return celda->Child(0).Get<plat::TextLabel>().text;
    }
    // One view at a time, as the panels show them.
    void MostrarTabla() const {
        // Both panels are switched before the frame runs, so no frame sees the two views active
        // together.
        lista->Parent()->SetActive(false);
        panelTabla->SetActive(true);
        app->Frames(1);
    }
    void MostrarLista() const {
        panelTabla->SetActive(false);
        lista->Parent()->SetActive(true);
        app->Frames(1);
    }

    // Non-owning pointers into the mounted tree, null until Montar has run.
    plat::UiNode* lista = nullptr;
    plat::UiNode* tabla = nullptr;
    plat::UiNode* panelTabla = nullptr;
    plat::Toggle* toggle = nullptr;
    plat::TextLabel* caption = nullptr;
    plat::TextLabel* totalBien = nullptr;
    plat::TextLabel* totalMal = nullptr;
};

TEST_F(Resultados, AnEmptyRecordShowsNoRowsZeroTotalsAndZeroCells) {
    Montar();
    EXPECT_TRUE(Filas().empty());
    EXPECT_EQ(totalBien->text, "0");
    EXPECT_EQ(totalMal->text, "0");
    EXPECT_EQ(caption->text, "T132");
    EXPECT_EQ(lista->Child(0).Get<plat::TextLabel>().text, "heading");
    MostrarTabla();
    for (int i = 0; i < kIntervalos; ++i) {
        EXPECT_EQ(Celda(i), "0 - 0") << i;
    }
}

TEST_F(Resultados, TheListFollowsTheSwitchedOnIntervalsAndTheModeSwitch) {
    Activar({2, 5});
    Contar(5, 12, 3);
    // Interval 9 has counts but is switched off, so it may appear only in the mode that lists
    // everything.
    Contar(9, 4, 1);
    Montar();
    EXPECT_EQ(Filas(), (std::vector<std::string>{"I2 0 0", "I5 12 3"}));

    // Switched off after it had results: gone from this mode, shown with its counts in the other.
    Activar({5}, false);
    Redibujar();
    EXPECT_EQ(Filas(), (std::vector<std::string>{"I2 0 0"}));

    // The caption and the mode change at once with the notification; the rows need the next frame.
    toggle->SetIsOn(true);
    EXPECT_EQ(caption->text, "T133");
    EXPECT_TRUE(AAValores::cargarTodosLosResultados);
    app->Frames(1);
    const auto todas = Filas();
    ASSERT_EQ(todas.size(), static_cast<std::size_t>(kIntervalos));
    // With all rows shown, the position in the list equals the interval's index.
    EXPECT_EQ(todas[5], "I5 12 3");
    EXPECT_EQ(todas[9], "I9 4 1");

    toggle->SetIsOn(false);
    EXPECT_EQ(caption->text, "T132");
    app->Frames(1);
    EXPECT_EQ(Filas(), (std::vector<std::string>{"I2 0 0"}));

    // Switched back on: its row is built again from the templates.
    Activar({5});
    Contar(5, 13, 3);
    Redibujar();
    EXPECT_EQ(Filas(), (std::vector<std::string>{"I2 0 0", "I5 13 3"}));
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(Resultados, ASwitchAuthoredOnStillStartsOnTheSwitchedOnIntervals) {
    Activar({0});
    // The switch is stored as on, yet the caption and rows below are those of the off mode.
    Montar(true);
    EXPECT_EQ(caption->text, "T132");
    EXPECT_EQ(Filas(), (std::vector<std::string>{"I0 0 0"}));
    // A language change re-reads the switch: caption and mode follow it.
    testing_support::CargarIdiomaDePrueba("U");
    AAValores::actualizarTextosDinamicosEnPanelResultados = true;
    app->Frames(1);
    EXPECT_EQ(caption->text, "U133");
    EXPECT_TRUE(AAValores::cargarTodosLosResultados);
    // The language change moved the mode and caption; this redraw is requested before the rows are
    // counted.
    Redibujar();
    EXPECT_EQ(Filas().size(), static_cast<std::size_t>(kIntervalos));
}

TEST_F(Resultados, GridCellsShowRightDashWrongOfTheIntervalTheyAreNamedFor) {
    Contar(0, 12, 3);
    Contar(56, 1, 0);
    Contar(20, 0, 7);
    Montar();
    MostrarTabla();
    EXPECT_EQ(Celda(0), "12 - 3");
    EXPECT_EQ(Celda(56), "1 - 0");
    EXPECT_EQ(Celda(20), "0 - 7");
    EXPECT_EQ(Celda(21), "0 - 0");
    // The cell in the first place is named 56.
    EXPECT_EQ(tabla->Child(7).Child(0).Get<plat::TextLabel>().text, "1 - 0");
    Contar(20, 2, 7);
    Redibujar();
    EXPECT_EQ(Celda(20), "2 - 7");
}

TEST_F(Resultados, AViewHiddenWhileTheOtherTookTheRedrawShowsTheNewCountsWhenShownAgain) {
    Activar({20});
    Montar();
    MostrarTabla();
    EXPECT_EQ(Celda(20), "0 - 0");
    // A check while the list is shown: the list takes the redraw.
    MostrarLista();
    Contar(20, 2, 7);
    Redibujar();
    ASSERT_EQ(Filas().size(), 1U);
    EXPECT_EQ(Filas()[0], "I20 2 7");
    // No new redraw is requested here: the list already used up the flag, so the grid has to catch
    // up on being shown.
    MostrarTabla();
    EXPECT_EQ(Celda(20), "2 - 7");
    // And the other way round.
    Contar(20, 3, 7);
    Redibujar();
    MostrarLista();
    EXPECT_EQ(Filas()[0], "I20 3 7");
}

TEST_F(Resultados, ACellNameThatIsNotANumberStopsTheRedrawThere) {
    Montar();
    MostrarTabla();
    // Child 13 is row 2, column 3, which is place 4. Children 12 and 14 are the cells just before
    // and after it.
    tabla->Child(13).SetName("x");  // the fifth cell visited
    for (int i = 0; i < kIntervalos; ++i) {
        Contar(i, 1, 1);
    }
    Redibujar();
    EXPECT_FALSE(plat::Log::Errors().empty());
    plat::Log::Clear();
    // The request is spent even though the redraw broke off, so it isn't repeated on every frame.
    EXPECT_FALSE(AAValores::actualizarEstadisticasPorIntervalos);
    EXPECT_EQ(tabla->Child(12).Child(0).Get<plat::TextLabel>().text, "1 - 1");
    // Cells after the bad name keep their earlier text.
    EXPECT_EQ(tabla->Child(14).Child(0).Get<plat::TextLabel>().text, "0 - 0");
}

TEST_F(Resultados, TotalsSumTheLevelCountersAndHoldAtTheEndsOfTheRange) {
    Montar();
    AAUtilResultados& util = acceso::Herramienta<AAUtilResultados>();
    // Levels 0 and 39 lie far apart, so the sum 3 + 4 = 7 needs both to be counted.
    Registro().NivelesResultados[0].EjerciciosBien = 3;
    Registro().NivelesResultados[39].EjerciciosBien = 4;
    Registro().NivelesResultados[6].EjerciciosMal = 2;
    // Interval counters are not summed.
    Contar(1, 100, 100);
    EXPECT_EQ(util.DevolverTotalEjerciciosBien(), 7);
    EXPECT_EQ(util.DevolverTotalEjerciciosMal(), 2);
    Redibujar();
    EXPECT_EQ(totalBien->text, "7");
    EXPECT_EQ(totalMal->text, "2");

    // A save file may hold any counts: the sum does not wrap round.
    constexpr std::int32_t maximo = std::numeric_limits<std::int32_t>::max();
    Registro().NivelesResultados[1].EjerciciosBien = maximo;
    Registro().NivelesResultados[1].EjerciciosMal = std::numeric_limits<std::int32_t>::min();
    Registro().NivelesResultados[2].EjerciciosMal = -5;
    // 3 + maximum + 4 goes past the range and is held at the maximum.
    EXPECT_EQ(util.DevolverTotalEjerciciosBien(), maximo);
    // The minimum - 5 + 2 is three below the range. Clamping after each level in index order would
    // end at the minimum + 2, so the expected value needs the full sum first and the clamp last.
    EXPECT_EQ(util.DevolverTotalEjerciciosMal(), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
