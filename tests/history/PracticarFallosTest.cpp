#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HistorialFixture.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "exam/ExamenFixture.h"
#include "history/ActivarPedido_UI.h"
#include "history/HistorialExamenes.h"
#include "history/PeticionActivar.h"
#include "history/PracticarFallos_UI.h"
#include "history/RegistroHistorial.h"
#include "platform/Layout.h"
#include "platform/LayoutGroups.h"
#include "support/StubServices.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Activar;
using historial_prueba::Avisado;
using historial_prueba::GuardarHistorial;

using historial_prueba::Dia;
using historial_prueba::Examen;

// A grid laid out as the custom panel's: 20 rows of 5 children, the interval cells
// at columns 2 to 4 of rows 1 to 19, each named by its interval and holding a toggle
// whose listener writes the record, as the cell toggles do; it scrolls in a view
// two rows high.
class PracticarFallosTest : public historial_prueba::ConHistorial<testing_support::StubServices> {
protected:
    void SetUp() override {
        EstadoLimpio::SetUp();
        servicios_.dataDir = testing_support::FreshDirectory("practicar");
        plat::InstallServices(&servicios_);
        RegistroHistorial::Reset();
        raiz_ = std::make_unique<plat::UiNode>("Panel");
        vista_ = &raiz_->AddChild("Scroll-Intervalos");
        vista_->rect = plat::RectTransform::TopBand(kArriba, 2 * kFila);
        vista_->Add<plat::ScrollView>();
        grid_ = &vista_->AddChild("Grid-Intervalos");
        grid_->rect = plat::RectTransform::TopBand(0, 0);
        auto& layout = grid_->Add<plat::GridLayout>();
        layout.columns = 5;
        layout.cellSize = {kCelda, kCelda};
        layout.spacing = {0, kFila - kCelda};
        layout.fitHeight = true;
        const auto intervalos =
            static_cast<std::size_t>(AAValores::miIntervalosEntrenamiento->IntervalosResultados.Count());
        std::size_t siguiente = 0;
        for (std::size_t i = 0; i < 100; ++i) {
            const bool celda = i >= 5 && i % 5 >= 2;
            // Cells past the catalogue stand for intervals the short catalogue lacks: named from 50 up.
            const std::size_t indice = siguiente < intervalos ? siguiente : 50 + siguiente;
            plat::UiNode& nodo = grid_->AddChild(celda ? std::to_string(indice) : "Etiqueta");
            if (!celda) {
                continue;
            }
            ++siguiente;
            auto& toggle = nodo.AddChild("Toggle").Add<plat::Toggle>();
            toggle.onValueChanged.Add([this, indice](bool on) {
                cambios_.push_back(static_cast<std::int32_t>(indice));
                if (indice < 50) {
                    AAValores::miIntervalosEntrenamiento->IntervalosResultados[static_cast<std::int32_t>(indice)]
                        .Activo = on;
                }
            });
        }
        boton_ = &grid_->AddChild("Button-PracticarFallos");
        boton_->Add<plat::Button>();
        boton_->AddScript<PracticarFallos_UI>().padre = grid_;
        Maquetar();
    }
    void Maquetar() { plat::Layout::Apply(*raiz_, plat::Rect{0, 0, 500, 1000}); }
    // Top of row `fila` on the screen.
    [[nodiscard]] float ArribaDeFila(std::size_t fila) const { return grid_->Child(5 * fila).WorldRect().y; }
    [[nodiscard]] static std::vector<std::int32_t> Activos() {
        std::vector<std::int32_t> activos;
        const auto& resultados = AAValores::miIntervalosEntrenamiento->IntervalosResultados;
        for (std::int32_t i = 0; i < resultados.Count(); ++i) {
            if (resultados[i].Activo) {
                activos.push_back(i);
            }
        }
        return activos;
    }
    void Pulsar() { boton_->GetScript<PracticarFallos_UI>().PracticarFallos(); }

    static constexpr float kArriba = 200;
    static constexpr float kCelda = 100;
    static constexpr float kFila = 110;
    std::unique_ptr<plat::UiNode> raiz_;
    plat::UiNode* vista_ = nullptr;
    plat::UiNode* grid_ = nullptr;
    plat::UiNode* boton_ = nullptr;
    std::vector<std::int32_t> cambios_;
};

TEST_F(PracticarFallosTest, SwitchesOnTheMissedOnesAndOffTheRestThroughTheToggles) {
    Activar({0, 1, 2, 5});
    for (const std::int32_t i : {0, 1, 2, 5}) {
        // Interval i sits in row i / 3 + 1, column i % 3 + 2.
        const std::int32_t celda = 5 * (i / 3 + 1) + 2 + i % 3;
        grid_->Child(static_cast<std::size_t>(celda)).Child(0).Get<plat::Toggle>().SetIsOnWithoutNotify(true);
    }
    // 3 missed twice (taken for 0 and for 1), 4 once in two (taken for 0), 0 and 1
    // always right; 2 and 5 never asked. 3 and 4 go on with 0, what both are taken
    // for (the first of equal counts in catalogue order); 1 goes off.
    GuardarHistorial(Ruta(), {Examen(Dia(0), {{3, 0}, {3, 1}, {4, 4}, {4, 0}, {0, 0}, {1, 1}})});
    Pulsar();
    EXPECT_EQ(Activos(), (std::vector<std::int32_t>{0, 3, 4}));
    // Every change went through a toggle's listener; unchanged ones were not touched.
    std::vector<std::int32_t> esperados = {1, 2, 3, 4, 5};
    std::sort(cambios_.begin(), cambios_.end());
    EXPECT_EQ(cambios_, esperados);
    EXPECT_TRUE(Avisado(texto::kPracticarHecho));
}

TEST_F(PracticarFallosTest, AnEmptyHistoryChangesNothingAndSaysWhy) {
    Activar({0, 1});
    Pulsar();
    EXPECT_EQ(Activos(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(cambios_.empty());
    EXPECT_TRUE(Avisado(texto::kHistorialPocosDatos));
}

TEST_F(PracticarFallosTest, IntervalsTheCatalogueNoLongerHasAreLeftOut) {
    // Interval 40 was asked in an older catalogue; only 2 and 3 can be switched on.
    GuardarHistorial(Ruta(), {Examen(Dia(0), {{40, 2}, {40, 3}, {2, 3}, {3, 3}})});
    Pulsar();
    EXPECT_EQ(Activos(), (std::vector<std::int32_t>{2, 3}));
}

TEST_F(PracticarFallosTest, AChosenRowOutOfSightScrollsToTheTopAndOneInSightStays) {
    // Intervals 3 and 4, taken for each other, sit in row 2, below the two rows in view.
    GuardarHistorial(Ruta(), {Examen(Dia(0), {{3, 4}, {4, 3}, {0, 0}})});
    Pulsar();
    Maquetar();
    EXPECT_FLOAT_EQ(ArribaDeFila(2), kArriba + kFila - kCelda);
    // Intervals 0 and 1 in row 1 are in sight: the view stays where it is.
    vista_->Get<plat::ScrollView>().offset = 0;
    GuardarHistorial(Ruta(), {Examen(Dia(1), {{0, 1}, {0, 2}, {1, 2}})});
    Pulsar();
    Maquetar();
    EXPECT_FLOAT_EQ(vista_->Get<plat::ScrollView>().offset, 0);
}

// The progress page's "add an interval" asks for one; the custom panel switches it
// on through its toggle when it opens, the others left as they were, and says to save.
TEST_F(PracticarFallosTest, TheIntervalTheProgressPageAsksForIsSwitchedOnBesideTheOthers) {
    Activar({0, 1});
    for (const std::int32_t i : {0, 1}) {
        grid_->Child(static_cast<std::size_t>(7 + i)).Child(0).Get<plat::Toggle>().SetIsOnWithoutNotify(true);
    }
    auto& activar = raiz_->AddScript<ActivarPedido_UI>();
    activar.padre = grid_;
    activar.Update();
    EXPECT_TRUE(cambios_.empty()) << "nothing asked: nothing changes";
    PeticionActivar::Pedir(4);
    activar.Update();
    EXPECT_EQ(Activos(), (std::vector<std::int32_t>{0, 1, 4}));
    EXPECT_EQ(cambios_, (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(Avisado(texto::kSugerenciaAnadirHecho));
    activar.Update();
    EXPECT_EQ(cambios_.size(), 1U) << "taken once";
}

}  // namespace
}  // namespace historial
