// The interval selection grid on a grid authored in the panel's shape: cells
// bound to the record, and the cascades of the row, column and all toggles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "custom/ActivarDesactivarToggleFilasColumnas_UI.h"
#include "custom/ActivarDesactivarToggleTodos_UI.h"
#include "custom/ActivarDesactivarToggle_UI.h"
#include "custom/ActivarDesactivarVistaToggleOButton_UI.h"
#include "custom/ClonarToggleYButton_UI.h"
#include "platform/Log.h"
#include "support/AppPrueba.h"
#include "support/RegistroPrueba.h"

namespace {

using testing_support::Registro;

constexpr int kFilas = 19;
// 19 rows of 3 cells. The two constants must change together, since the helpers below derive rows
// and columns from the cell number.
constexpr int kCeldas = 57;

// Interval i sits in row i / 3 + 1 and column i % 3 + 2: child 5 * row + column.
std::size_t HijoDeCelda(int i) {
    // Interval 10 gives 5 * (3 + 1) + 1 + 2 = 23. Row 4 starts at child 20 with its toggle, 21 is
    // its text, and 22 to 24 are its cells. The last interval, 56, lands on child 99.
    const int hijo = 5 * (i / 3 + 1) + i % 3 + 2;
    return static_cast<std::size_t>(hijo);
}

// Child takes an unsigned index while the grid arithmetic is done in int, so k must not be
// negative.
std::size_t Hijo(int k) {
    return static_cast<std::size_t>(k);
}

// Tests call Montar themselves instead of relying on SetUp, because the number of entries and the
// active ones must be settled before the scripts start.
struct Grilla : testing_support::AppPrueba {
    // Authors the grid as the custom panel does, with `intervalos` record entries
    // (more than 57 leaves some without a cell), then runs the start frame.
    void Montar(int intervalos = kCeldas, const std::vector<int>& activos = {}) {
        // The record has to hold its entries before some are switched on, and both steps come
        // before the start frame because the toggles take their first state from it.
        testing_support::EstadoDePrueba(intervalos);
        ActivarEnRegistro(activos);
        auto root = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& plantillas = root->AddChild("Plantillas");
        // Only the parent is switched off. The toggle template stays active itself, so its copies
        // show in the cells, while the button below carries its own hidden flag into each copy.
        plantillas.SetActive(false);
        plat::UiNode& toggle = plantillas.AddChild("Toggle-Celda");
        toggle.Add<plat::Toggle>();
        toggle.AddScript<ActivarDesactivarToggle_UI>();
        plat::UiNode& boton = plantillas.AddChild("Button-Reproducir");
        boton.Add<plat::Button>();
        boton.SetActive(false);

        // From here the order of AddChild calls is the layout: 0 the all toggle, 1 its text, 2 to
        // 4 the column toggles, then five children per row. An extra child would shift the indices
        // used by the scripts and by the helpers.
        grid = &root->AddChild("Grid-Intervalos");
        plat::UiNode& todos = grid->AddChild("Toggle-Todos");
        todos.Add<plat::Toggle>();
        auto& t = todos.AddScript<ActivarDesactivarToggleTodos_UI>();
        // Start 2, step 1 and end 5 describe children 2, 3 and 4, the column toggles. The end
        // itself is excluded.
        t.indiceReferencia = 2;
        t.desplazamiento = 1;
        t.indiceFinCiclo = 5;
        grid->AddChild("Texto-Todos");
        for (int c = 2; c < 5; ++c) {
            // For c = 2 this describes children 7, 12 and so on up to 97, one cell in each of the
            // 19 rows.
            Linea("Columna-" + std::to_string(c), "InicioColumna", 5 + c, 5, 100);
        }
        for (int r = 1; r <= kFilas; ++r) {
            // For row 4 this describes children 22, 23 and 24, stopping before 25, where the next
            // row begins.
            Linea("Fila-" + std::to_string(r), "InicioFila", 5 * r + 2, 1, 5 * r + 5);
            grid->AddChild("Texto-Fila");
            for (int c = 0; c < 3; ++c) {
                // Each cell is named by its interval number, so row 4 holds "9", "10" and "11".
                grid->AddChild(std::to_string(3 * (r - 1) + c));
            }
        }
        auto& clonar = grid->AddScript<ClonarToggleYButton_UI>();
        clonar.toggleClonar = &toggle;
        clonar.buttonClonar = &boton;
        // Hangs beside the grid, not in it, so the child indices stay as they are.
        plat::UiNode& vista = root->AddChild("Toggle-Vista");
        vista.Add<plat::Toggle>();
        vista.AddScript<ActivarDesactivarVistaToggleOButton_UI>().padre = grid;

        // Moving the unique_ptr leaves the nodes where they are, so grid and the template pointers
        // given to the scripts stay valid.
        Arrancar(std::move(root), "grilla");
    }

    void Linea(const std::string& nombre, const char* tag, int referencia, int paso, int fin) const {
        // The node is appended, so the moment of the call decides its index in the grid.
        plat::UiNode& node = grid->AddChild(nombre);
        node.SetTag(tag);
        node.Add<plat::Toggle>();
        auto& s = node.AddScript<ActivarDesactivarToggleFilasColumnas_UI>();
        s.indiceReferencia = referencia;
        s.desplazamiento = paso;
        s.indiceFinCiclo = fin;
    }

    // The toggle inside a cell is a copy made by the cloning script, so this works only after
    // Montar. i runs from 0 to 56.
    plat::Toggle& Celda(int i) const { return grid->Child(HijoDeCelda(i)).Child(0).Get<plat::Toggle>(); }
    // Rows count from 1 here, but columns below count from 0, unlike the loop in Montar, which
    // runs c from 2 to 4.
    plat::Toggle& Fila(int r) const { return grid->Child(Hijo(5 * r)).Get<plat::Toggle>(); }
    plat::Toggle& Columna(int c) const { return grid->Child(Hijo(c + 2)).Get<plat::Toggle>(); }
    plat::Toggle& Todos() const { return grid->Child(0).Get<plat::Toggle>(); }
    static bool Activo(int i) { return Registro().IntervalosResultados[i].Activo; }
    static void ActivarEnRegistro(const std::vector<int>& indices) {
        for (const int i : indices) {
            Registro().IntervalosResultados[i].Activo = true;
        }
    }

    std::vector<int> Activos() const {
        std::vector<int> out;
        // Goes over the whole record, so an active entry without a cell would show up too.
        for (int i = 0; i < Registro().IntervalosResultados.Count(); ++i) {
            if (Activo(i)) {
                out.push_back(i);
            }
        }
        return out;
    }

    // After any change every cell shows its record entry and every line toggle
    // and the all toggle say whether everything under them is on.
    void ExpectCoherente() const {
        // Includes entries beyond the 57 cells. With 58 entries the all toggle must be off while
        // the last is off, even if the grid looks full.
        bool todos = true;
        for (int i = 0; i < Registro().IntervalosResultados.Count(); ++i) {
            todos = todos && Activo(i);
        }
        // Needs a record of at least 57 entries, as do the row and column loops below.
        for (int i = 0; i < kCeldas; ++i) {
            EXPECT_EQ(Celda(i).IsOn(), Activo(i)) << "cell " << i;
        }
        for (int r = 1; r <= kFilas; ++r) {
            const int base = 3 * (r - 1);
            EXPECT_EQ(Fila(r).IsOn(), Activo(base) && Activo(base + 1) && Activo(base + 2)) << "row " << r;
        }
        for (int c = 0; c < 3; ++c) {
            bool columna = true;
            for (int r = 0; r < kFilas; ++r) {
                columna = columna && Activo(3 * r + c);
            }
            EXPECT_EQ(Columna(c).IsOn(), columna) << "column " << c;
        }
        EXPECT_EQ(Todos().IsOn(), todos);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
    }

    plat::UiNode* grid = nullptr;
};

TEST_F(Grilla, EveryCellGetsAToggleAndAPlayButtonAndStartsFromTheRecord) {
    Montar(kCeldas, {4, 30});
    EXPECT_EQ(AAValores::personalizarTransform, grid);
    for (int i = 0; i < kCeldas; ++i) {
        const plat::UiNode& celda = grid->Child(HijoDeCelda(i));
        // Asserted, because the lines below would otherwise reach for children that do not exist.
        ASSERT_EQ(celda.ChildCount(), 2U) << i;
        EXPECT_TRUE(celda.Child(0).ActiveSelf());
        EXPECT_FALSE(celda.Child(1).ActiveSelf()) << "play buttons keep the template's hidden flag";
        EXPECT_EQ(celda.Child(0).GetScript<ActivarDesactivarToggle_UI>().indiceIntervalo, i);
    }
    ExpectCoherente();
    EXPECT_TRUE(Celda(4).IsOn());
    EXPECT_FALSE(Todos().IsOn());
    EXPECT_FALSE(AAValores::actualizarEstadisticasPorIntervalos) << "setting cells from the record notifies nobody";
}

TEST_F(Grilla, LineTogglesStartFromTheRecord) {
    // Row 2 (intervals 3, 4, 5) and the whole descending column are on.
    std::vector<int> activos = {3, 5};
    activos.reserve(2 + kFilas);
    // Adds 1, 4, 7 up to 55. The 4 also completes row 2 together with 3 and 5, so one record
    // covers a full row and a full column.
    for (int r = 0; r < kFilas; ++r) {
        activos.push_back(3 * r + 1);
    }
    Montar(kCeldas, activos);
    EXPECT_TRUE(Fila(2).IsOn());
    EXPECT_FALSE(Fila(1).IsOn());
    EXPECT_TRUE(Columna(1).IsOn());
    EXPECT_FALSE(Columna(0).IsOn());
    ExpectCoherente();
}

TEST_F(Grilla, TurningOnTheCellsOfARowOneByOne) {
    Montar();
    Celda(6).SetIsOn(true);
    EXPECT_FALSE(Fila(3).IsOn());
    Celda(7).SetIsOn(true);
    EXPECT_FALSE(Fila(3).IsOn());
    Celda(8).SetIsOn(true);
    EXPECT_TRUE(Fila(3).IsOn());
    EXPECT_EQ(Activos(), (std::vector<int>{6, 7, 8}));
    EXPECT_TRUE(AAValores::actualizarEstadisticasPorIntervalos);
    ExpectCoherente();
}

// The row toggle must set its cells, not flip them: interval 10 is already on and has to stay on.
// The row toggle must also still be on after its cells have reported their changes.
TEST_F(Grilla, ARowToggleOverCellsOffOnOffSwitchesItsRowOnlyAndEndsOn) {
    Montar();
    Celda(10).SetIsOn(true);  // row 4: off, on, off
    EXPECT_FALSE(Fila(4).IsOn());
    Fila(4).SetIsOn(true);
    EXPECT_EQ(Activos(), (std::vector<int>{9, 10, 11}));
    EXPECT_TRUE(Fila(4).IsOn());
    ExpectCoherente();
    Fila(4).SetIsOn(false);
    EXPECT_TRUE(Activos().empty());
    ExpectCoherente();
}

TEST_F(Grilla, AColumnToggleSwitchesItsNineteenCells) {
    Montar();
    Columna(2).SetIsOn(true);
    std::vector<int> armonicos;
    armonicos.reserve(kFilas);
    for (int r = 0; r < kFilas; ++r) {
        armonicos.push_back(3 * r + 2);
    }
    EXPECT_EQ(Activos(), armonicos);
    EXPECT_TRUE(Columna(2).IsOn());
    ExpectCoherente();
}

TEST_F(Grilla, TheAllToggleSwitchesEverythingOnAndOff) {
    Montar();
    // Lowered first, so that finding it raised below proves the all toggle did it.
    AAValores::actualizarEstadisticasPorIntervalos = false;
    Todos().SetIsOn(true);
    EXPECT_EQ(Activos().size(), static_cast<std::size_t>(kCeldas));
    EXPECT_TRUE(Todos().IsOn());
    EXPECT_TRUE(AAValores::actualizarEstadisticasPorIntervalos);
    ExpectCoherente();
    Todos().SetIsOn(false);
    EXPECT_TRUE(Activos().empty());
    ExpectCoherente();
}

TEST_F(Grilla, TurningOneCellOffInAFullGridClearsItsRowColumnAndAllOnly) {
    Montar();
    Todos().SetIsOn(true);
    // 16 / 3 + 1 = 6 and 16 % 3 = 1. The checks below look at its neighbours in the row, 15 and
    // 17, and at 13, one row up in the same column.
    Celda(16).SetIsOn(false);  // row 6, descending column
    EXPECT_FALSE(Fila(6).IsOn());
    EXPECT_FALSE(Columna(1).IsOn());
    EXPECT_FALSE(Todos().IsOn());
    EXPECT_TRUE(Celda(15).IsOn());
    EXPECT_TRUE(Celda(17).IsOn());
    EXPECT_TRUE(Celda(13).IsOn());
    EXPECT_TRUE(Fila(5).IsOn());
    EXPECT_TRUE(Columna(0).IsOn());
    EXPECT_EQ(Activos().size(), static_cast<std::size_t>(kCeldas - 1));
    ExpectCoherente();
}

// The record has 58 entries, so index 57 has no cell to switch it on. Columns look only at their
// cells and stay on; the all toggle looks at the record and cannot.
TEST_F(Grilla, TheAllToggleFallsBackOffWhileAnIntervalWithoutACellIsOff) {
    Montar(kCeldas + 1);
    Todos().SetIsOn(true);
    for (int i = 0; i < kCeldas; ++i) {
        EXPECT_TRUE(Activo(i)) << i;
    }
    EXPECT_FALSE(Activo(kCeldas));
    EXPECT_FALSE(Todos().IsOn());
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(Columna(c).IsOn());
    }
    ExpectCoherente();
}

TEST_F(Grilla, TheViewToggleSwapsTogglesAndPlayButtonsAndLinesStillWork) {
    Montar();
    plat::Toggle& vista = app->Root().FindChild("Toggle-Vista")->Get<plat::Toggle>();
    vista.SetIsOn(true);
    for (int i = 0; i < kCeldas; ++i) {
        const plat::UiNode& celda = grid->Child(HijoDeCelda(i));
        EXPECT_FALSE(celda.Child(0).ActiveSelf()) << i;
        EXPECT_TRUE(celda.Child(1).ActiveSelf()) << i;
    }
    // Hidden cell toggles still follow a row toggle, and the record with them.
    Fila(1).SetIsOn(true);
    EXPECT_EQ(Activos(), (std::vector<int>{0, 1, 2}));
    ExpectCoherente();
    // Switching the view back only changes which child shows. The record keeps what the row toggle
    // did meanwhile.
    vista.SetIsOn(false);
    for (int i = 0; i < kCeldas; ++i) {
        const plat::UiNode& celda = grid->Child(HijoDeCelda(i));
        EXPECT_TRUE(celda.Child(0).ActiveSelf()) << i;
        EXPECT_FALSE(celda.Child(1).ActiveSelf()) << i;
    }
    EXPECT_EQ(Activos(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Grilla, AWalkThatWouldNeverEndIsAnErrorNotAHang) {
    Montar();
    auto& fila = grid->Child(5).GetScript<ActivarDesactivarToggleFilasColumnas_UI>();
    // Child 5 is the toggle of row 1. With step 0 its walk would stay at child 7 and never reach
    // the end at 10.
    fila.desplazamiento = 0;
    Fila(1).SetIsOn(true);
    EXPECT_FALSE(plat::Log::Errors().empty());
    EXPECT_TRUE(Activos().empty());
    // Removes the expected error, since the log is reached through static functions and other
    // checks require it to be empty.
    plat::Log::Clear();
}

}  // namespace
