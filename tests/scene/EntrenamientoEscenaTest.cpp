// The levels, custom and results panels as authored, on the real scene started
// from the shipped assets: the structure their scripts walk, what a finger can
// reach on a phone screen, and the level banner in both languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "custom/ActivarDesactivarToggleFilasColumnas_UI.h"
#include "custom/ActivarDesactivarToggleTodos_UI.h"
#include "levels/ActivarNivel.h"
#include "platform/Layout.h"
#include "scene/PanelPersonalizar.h"
#include "scene/Scene.h"
#include "support/AppPrueba.h"

namespace {

// Lets the tests do their grid arithmetic in int. The index must not be negative, as the cast
// would turn it into a huge one.
const plat::UiNode& Hijo(const plat::UiNode& padre, int k) {
    return padre.Child(static_cast<std::size_t>(k));
}

struct EscenaEntrenamiento : testing_support::AppPrueba {
    void SetUp() override {
        // The settings are global, so they are cleared before the scene starts and its scripts
        // read them.
        AAValores::Reset();
        Arrancar(scene::BuildScene(), "escena-entrenamiento");
    }
    // Shows one panel as navigation would, and runs its start frame.
    void Mostrar(const std::string& panel) const {
        // Each listed panel is set on or off, so exactly one ends up shown. A name missing from
        // the list would leave them all hidden.
        for (const char* p : {"Panel-Inicio", "Panel-Personalizar", "Panel-Niveles", "Panel-Resultados",
                              "Panel-ResultadosTabla", "Panel-Escuchar", "Panel-Entrenar"}) {
            Nodo(std::string("*/") + p).SetActive(panel == p);
        }
        AAValores::panelActivo = panel;
        app->Frames(1);
    }
    // The layout is brought up to date first, because the hit test relies on current rectangles.
    // The control found at the centre must be this very node, so a node covered by another control
    // fails.
    bool Alcanzable(const plat::UiNode& n) const {
        app->App().LayoutNow();
        return plat::EventSystem::HitTest(app->Root(), n.WorldRect().Center()).control == &n;
    }
    // Works in the units of the reference screen; a rectangle that just touches an edge still
    // counts as inside.
    static bool DentroDeLaPantalla(const plat::Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= plat::kReferenceWidth && r.y + r.h <= plat::kReferenceHeight;
    }
};

TEST_F(EscenaEntrenamiento, EachLineToggleWalksExactlyItsCells) {
    plat::UiNode& grid = Nodo("*/Grid-Intervalos");
    // Twenty rows of five: row 0 holds the headings, and in each of the other 19 rows columns 2 to
    // 4 are cells, which makes 19 * 3 = 57, one for each interval.
    ASSERT_EQ(grid.ChildCount(), 100U);
    const auto& intervalos = *AAValores::intervalosColeccion->Intervalos;
    ASSERT_EQ(intervalos.size(), 57U);
    const char* flechas[] = {"↑", "↓", "≡"};
    std::set<std::string> nombres;
    // Replays the walk described by a toggle script's three fields: a start, a step and an end
    // that is itself left out. It returns the names met, so a wrong field shows as a wrong list.
    auto recorrido = [&](int desde, int paso, int fin) {
        std::vector<std::string> out;
        for (int i = desde; i < fin; i += paso) {
            out.push_back(Hijo(grid, i).Name());
        }
        return out;
    };
    // Row r begins at child 5 * r. For r = 1 that is child 5, and its cells are children 7, 8 and
    // 9.
    for (int r = 1; r < 20; ++r) {
        const plat::UiNode& fila = Hijo(grid, 5 * r);
        EXPECT_EQ(fila.Tag(), "InicioFila");
        EXPECT_NE(Hijo(grid, 5 * r + 1).Tag(), "InicioFila");
        const auto& s = fila.GetScript<ActivarDesactivarToggleFilasColumnas_UI>();
        std::vector<std::string> celdas;
        celdas.reserve(3);
        for (int c = 0; c < 3; ++c) {
            // A cell's name is a number, the index of its interval in the collection, which is why
            // it can be parsed and looked up below.
            const std::string nombre = Hijo(grid, 5 * r + 2 + c).Name();
            celdas.push_back(nombre);
            nombres.insert(nombre);
            // The cell's interval is the row's size in the column's direction.
            const std::string id = *intervalos.at(std::stoul(nombre)).IdIntervalo;
            EXPECT_EQ(id, std::string(scene::kTamanosIntervalo[r - 1]) + " " + flechas[c]) << "cell " << nombre;
        }
        EXPECT_EQ(recorrido(s.indiceReferencia, s.desplazamiento, s.indiceFinCiclo), celdas) << "row " << r;
    }
    // A set drops repeats, so 57 names from 57 cells means that no interval appears twice.
    EXPECT_EQ(nombres.size(), 57U);
    // The column toggles are children 2 to 4 of the heading row. Column 2 must walk 7, 12 and so
    // on up to 97, a step of five through 19 cells.
    for (int c = 2; c < 5; ++c) {
        const plat::UiNode& columna = Hijo(grid, c);
        EXPECT_EQ(columna.Tag(), "InicioColumna");
        const auto& s = columna.GetScript<ActivarDesactivarToggleFilasColumnas_UI>();
        std::vector<std::string> celdas;
        celdas.reserve(19);
        for (int r = 1; r < 20; ++r) {
            celdas.push_back(Hijo(grid, 5 * r + c).Name());
        }
        EXPECT_EQ(recorrido(s.indiceReferencia, s.desplazamiento, s.indiceFinCiclo), celdas) << "column " << c;
    }
    // The toggle in the corner walks the three column toggles, not the cells themselves.
    const auto& todos = grid.Child(0).GetScript<ActivarDesactivarToggleTodos_UI>();
    EXPECT_EQ(recorrido(todos.indiceReferencia, todos.desplazamiento, todos.indiceFinCiclo),
              (std::vector<std::string>{grid.Child(2).Name(), grid.Child(3).Name(), grid.Child(4).Name()}));
    // The depth is pinned as well as the panel: the save button has to stay exactly two levels
    // below it.
    EXPECT_EQ(Nodo("*/Button-Guardar").Parent()->Parent(), &Nodo("*/Panel-Personalizar"));
}

TEST_F(EscenaEntrenamiento, TheCustomPanelsControlsAreWithinReach) {
    Mostrar("Panel-Personalizar");
    for (const char* path : {"*/Toggle-Todos", "*/Toggle-Fila-1", "*/Toggle-Columna-1", "*/Toggle-Columna-3",
                             "*/Grid-Intervalos/0/#0", "*/Grid-Intervalos/20/#0", "*/Toggle-Vista",
                             "*/Slider-Repeticiones", "*/Slider-Tiempo", "*/Button-Guardar"}) {
        const plat::UiNode& n = Nodo(path);
        // The grid of finger-sized cells scrolls: a finger brings a cell into view first.
        plat::Layout::ScrollIntoView(n);
        EXPECT_TRUE(Alcanzable(n)) << path;
        EXPECT_TRUE(DentroDeLaPantalla(n.WorldRect())) << path;
        // The shorter side decides, so a wide but thin control fails. The unit is that of the
        // reference screen.
        EXPECT_GE(std::min(n.WorldRect().w, n.WorldRect().h), 72.0F) << path;
    }
    // The captions show the values of a fresh start: five listens and ten tenths, that is a gap of
    // one second.
    EXPECT_EQ(Nodo("*/Texto-Repeticiones").Get<plat::TextLabel>().text, "Listens per exam: 5");
    EXPECT_EQ(Nodo("*/Texto-Tiempo").Get<plat::TextLabel>().text, "Gap between notes (tenths of a second): 10");
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(EscenaEntrenamiento, FortyLevelButtonsFitThePhoneScreenWithTheirCounts) {
    Mostrar("Panel-Niveles");
    const plat::UiNode& grid = Nodo("*/Grid-Niveles");
    ASSERT_EQ(grid.ChildCount(), 40U);
    EXPECT_EQ(grid.Parent()->Parent(), &Nodo("*/Panel-Niveles"));
    // Unlike the custom panel's grid, this one isn't scrolled before the check, so all forty
    // buttons must be on the screen at once.
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const plat::UiNode& boton = grid.Child(i);
        const plat::Rect r = boton.WorldRect();
        EXPECT_TRUE(DentroDeLaPantalla(r)) << "level " << i + 1;
        EXPECT_GE(r.w, 150.0F);
        EXPECT_GE(r.h, 130.0F);
        EXPECT_TRUE(Alcanzable(boton)) << "level " << i + 1;
        EXPECT_EQ(boton.Child(0).Get<plat::TextLabel>().text, std::to_string(i + 1));
        // Children 2 and 3 are the two counts. They must stay within the button's sides and bottom
        // edge, and read 0 while no exam has been checked.
        for (const std::size_t cuenta : {2U, 3U}) {
            const plat::Rect c = boton.Child(cuenta).WorldRect();
            EXPECT_TRUE(boton.Child(cuenta).ActiveInHierarchy());
            EXPECT_GE(c.x, r.x);
            EXPECT_LE(c.x + c.w, r.x + r.w);
            EXPECT_LE(c.y + c.h, r.y + r.h);
            EXPECT_EQ(boton.Child(cuenta).Get<plat::TextLabel>().text, "0");
        }
    }
}

TEST_F(EscenaEntrenamiento, TheLevelBannerReadsForEveryLevelInBothLanguages) {
    plat::UiNode& grid = Nodo("*/Grid-Niveles");
    Mostrar("Panel-Niveles");
    const std::pair<const char*, std::pair<const char*, const char*>> idiomas[] = {
        {"EN", {"Level ", " to answer"}}, {"ES", {"Nivel ", " por responder"}}};
    for (const auto& [id, forma] : idiomas) {
        // The language is loaded before the levels panel is shown and the banner written, so the
        // text is built in that language.
        AAValores::miHerramienta->CargarIdioma(id);
        for (int n = 1; n <= 40; ++n) {
            // Showing the panel again before each call gives every level the same starting point,
            // whatever the level before it left on screen.
            Mostrar("Panel-Niveles");
            Hijo(grid, n - 1).GetScript<ActivarNivel>().ConfigurarEntrenamientoDadoNivelX();
            const std::string numero = std::to_string(n);
            // The number appears twice, as the level and as the questions still open. Level 7 in
            // English reads "Level 7    ... 7 to answer".
            std::string esperado = forma.first;
            esperado += numero;
            esperado += "    ... ";
            esperado += numero;
            esperado += forma.second;
            EXPECT_EQ(Nodo("*/Texto-Nivel").Get<plat::TextLabel>().text, esperado) << id;
        }
    }
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(EscenaEntrenamiento, TheResultsViewsHaveARowAndACellForEveryInterval) {
    // One heading row and 57 intervals.
    EXPECT_EQ(Nodo("*/Lista-Resultados").ChildCount(), 58U);
    const plat::UiNode& tabla = Nodo("*/Tabla-Resultados");
    ASSERT_EQ(tabla.ChildCount(), 100U);
    const plat::UiNode& grid = Nodo("*/Grid-Intervalos");
    // The table names its cells as the selection grid does.
    for (std::size_t k = 0; k < 100; ++k) {
        // The heading row and the first two columns hold no cells, so their names are not
        // compared.
        if (k >= 5 && k % 5 >= 2) {
            EXPECT_EQ(tabla.Child(k).Name(), grid.Child(k).Name()) << k;
        }
    }
    Mostrar("Panel-ResultadosTabla");
    EXPECT_EQ(Nodo("*/Tabla-Resultados/18/#0").Get<plat::TextLabel>().text, "0 - 0");
    Mostrar("Panel-Resultados");
    EXPECT_EQ(Nodo("*/Toggle-Resultados/#0").Get<plat::TextLabel>().text, "Showing: switched-on intervals");
    EXPECT_TRUE(Alcanzable(Nodo("*/Toggle-Resultados")));
}

TEST_F(EscenaEntrenamiento, ACheckedExamShowsOnItsLevelButtonInTheTotalsAndInTheResults) {
    // Custom panel: ascending m3 and P5 by their cells, saved; level 2.
    app->Tap(Nodo("*/Ir-Personalizar"));
    // Cells are named by interval index: 6 is the ascending m3 and 18 the ascending P5. With just
    // these two switched on, the exam can ask nothing else.
    app->Tap(Nodo("*/Grid-Intervalos/6/#0"));
    app->Tap(Nodo("*/Grid-Intervalos/18/#0"));
    app->Tap(Nodo("*/Button-Guardar"));
    ASSERT_TRUE(Nodo("*/Panel-Niveles").ActiveInHierarchy());
    // Children count from zero, so this is level 2, an exam of two questions.
    app->Tap(Nodo("*/Grid-Niveles/#1"));
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Tap(Nodo("*/Button-Responder"));
    // Both questions answered m3 up: right where m3 was asked.
    app->Tap(Nodo("*/Grid-Respuestas/#6/#0"));
    app->Tap(Nodo("*/Grid-Preguntas/#0"));
    app->Tap(Nodo("*/Grid-Preguntas/#1"));
    int bien = 0;
    // The questions are drawn at random, so the expected count is taken from the exam itself: 0, 1
    // or 2 of them may be m3. The answers given are the same in every case.
    for (const IntervaloExamen& pregunta : AAValores::intervalosExamen) {
        bien += pregunta.IndiceIntervaloActivo == 6 ? 1 : 0;
    }
    app->Tap(Nodo("*/Button-Comprobar"));
    const std::string b = std::to_string(bien);
    // Both questions were answered, so each one that isn't right is wrong; with one m3 asked, both
    // counts are 1.
    const std::string m = std::to_string(2 - bien);

    Mostrar("Panel-Niveles");
    EXPECT_EQ(Nodo("*/Grid-Niveles/#1/Cuenta-Bien").Get<plat::TextLabel>().text, b);
    EXPECT_EQ(Nodo("*/Grid-Niveles/#1/Cuenta-Mal").Get<plat::TextLabel>().text, m);
    // Level 1 was not played, so its count must stay at zero: the result belongs to the level's
    // own button.
    EXPECT_EQ(Nodo("*/Grid-Niveles/#0/Cuenta-Bien").Get<plat::TextLabel>().text, "0");
    EXPECT_EQ(Nodo("*/Texto-TotalBien").Get<plat::TextLabel>().text, b);
    EXPECT_EQ(Nodo("*/Texto-TotalMal").Get<plat::TextLabel>().text, m);

    Mostrar("Panel-Resultados");
    EXPECT_EQ(Nodo("*/Texto-TotalBien").Get<plat::TextLabel>().text, b);
    EXPECT_EQ(Nodo("*/Texto-TotalMal").Get<plat::TextLabel>().text, m);
    // The heading takes row 0, so interval 6 is in row 7. All right answers were m3, so its count
    // equals the total.
    EXPECT_EQ(Nodo("*/Lista-Resultados/#7/#1").Get<plat::TextLabel>().text, b);
    // Row 8 is interval 7, which was never switched on, and the list starts out showing only the
    // switched-on ones.
    EXPECT_FALSE(Nodo("*/Lista-Resultados/#8").ActiveSelf());
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

}  // namespace
