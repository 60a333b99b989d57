// The theory pages: opening from the menu, the arrows, the saved page and the menu highlight.
#include <stdexcept>

#include "core/fichero/Fichero.h"
#include "platform/Errors.h"
#include "screens/ArbolPaneles.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/NavegarDerechaTeoria_UI.h"
#include "screens/NavegarIzquierdaTeoria_UI.h"
#include "screens/RepresentarTeoriaActivaEnMenuTeoria_UI.h"

namespace {

using navegacion_prueba::Boton;
using navegacion_prueba::Panel;

constexpr plat::Color kActiva{0.9F, 0.8F, 0.5F, 1};
constexpr plat::Color kNoActiva{1, 1, 1, 1};

// The pages' parent holds the menu panel at child 0, page k at child k and the
// bar last; the menu's entries start at child 2.
struct Teoria : navegacion_prueba::EstadoLimpio {
    // The order of the AddChild calls matters, because Pagina and Entrada find their nodes by
    // child index. Everything is wired before Arrancar starts the tree with the menu panel as the
    // current one.
    void SetUp() override {
        EstadoLimpio::SetUp();
        auto root = std::make_unique<plat::UiNode>("Inicio");
        inicio = &Panel(*root, "Panel-Inicio");
        paginas = &root->AddChild("Teoria");
        paginas->rect = plat::RectTransform::Stretch();
        panelMenu = &Panel(*paginas, "Panel-Teoria");
        panelMenu->GetScript<ValoresPanel>().panelAnterior = inicio;
        menu = &panelMenu->AddChild("Menu-Teoria");
        menu->rect = plat::RectTransform::Stretch();
        // The two labels take children 0 and 1, which puts the entry for page k at child k + 1.
        menu->AddChild("Titulo").Add<plat::TextLabel>();
        menu->AddChild("Ayuda").Add<plat::TextLabel>();
        for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
            plat::UiNode& pagina = Panel(*paginas, "Teoria-" + std::to_string(k));
            auto& valores = pagina.GetScript<ValoresPanel>();
            valores.teoriaActiva = k;
            // Each page goes back to the menu, whichever page was open before it.
            valores.panelAnterior = panelMenu;
            plat::UiNode& entrada = Boton(*menu, "Ir-Teoria-" + std::to_string(k));
            // Bands 100 high at steps of 110 don't overlap, so a tap reaches just one entry. Entry
            // 13 starts at 1430 and ends at 1530, clear of the bar at 1700.
            entrada.rect = plat::RectTransform::TopBand(static_cast<float>(k) * 110, 100);
            auto& ir = entrada.AddScript<MostrarOcultarPanel>();
            ir.panelMostrar = &pagina;
            ir.menuTeoria = true;
        }
        barra = &paginas->AddChild("NavegacionTeoria");
        barra->rect = plat::RectTransform::TopBand(1700, 120);
        anterior = &Boton(*barra, "Button-Anterior");
        anterior->rect = plat::RectTransform::At(0.25F, 0.5F, 300, 100);
        anterior->AddScript<NavegarIzquierdaTeoria_UI>();
        siguiente = &Boton(*barra, "Button-Siguiente");
        siguiente->rect = plat::RectTransform::At(0.75F, 0.5F, 300, 100);
        siguiente->AddScript<NavegarDerechaTeoria_UI>();
        // The bar starts hidden, so a test that finds it active knows that opening a page showed
        // it.
        barra->SetActive(false);
        auto& marca = menu->AddScript<RepresentarTeoriaActivaEnMenuTeoria_UI>();
        marca.teoriaActivaColor = kActiva;
        marca.teoriaNoActivaColor = kNoActiva;
        Arrancar(std::move(root), *panelMenu);
    }

    plat::UiNode& Pagina(std::int32_t k) const { return paginas->Child(static_cast<std::size_t>(k)); }
    // Shifted by one against Pagina: page 7 is child 7 of the pages' parent, but its entry is
    // child 8 of the menu.
    plat::UiNode& Entrada(std::int32_t k) const { return menu->Child(static_cast<std::size_t>(k) + 1); }
    void Abrir(std::int32_t k) { app->Tap(Entrada(k)); }
    // Reads the record back from the persistence file, so a test can tell a saved page from one
    // changed in memory only.
    std::int32_t Guardada() const {
        return Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia())->TeoriaActivaId;
    }
    // Entries in the active colour, as page numbers.
    std::vector<std::int32_t> Marcadas() const {
        std::vector<std::int32_t> out;
        for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
            const plat::Color c = Entrada(k).Get<plat::Button>().colors.normal;
            if (c == kActiva) {
                out.push_back(k);
            } else if (c != kNoActiva) {
                ADD_FAILURE() << "entry " << k << " has neither colour";
            }
        }
        return out;
    }
    // The pages shown, by number (0 the menu panel).
    std::vector<std::int32_t> Delante() const {
        // Returns a list and not a single number, so two pages left visible at once, or none, show
        // up in the comparison.
        std::vector<std::int32_t> out;
        for (std::int32_t k = 0; k <= AAValores::idMaximaTeoria; ++k) {
            if (Pagina(k).ActiveSelf()) {
                out.push_back(k);
            }
        }
        return out;
    }
    // Leaves a page for the menu. The bar is hidden here by hand before going back, and the frame
    // at the end lets the menu's script react before a test reads the colours.
    void Volver() {
        barra->SetActive(false);
        util().NavegarAtras_UI();
        app->Frames(1);
    }

    plat::UiNode* inicio = nullptr;
    plat::UiNode* paginas = nullptr;
    plat::UiNode* panelMenu = nullptr;
    plat::UiNode* menu = nullptr;
    plat::UiNode* barra = nullptr;
    plat::UiNode* anterior = nullptr;
    plat::UiNode* siguiente = nullptr;
};

TEST_F(Teoria, OpeningPageOneFromTheMenuSavesItAndShowsOnlyTheNextArrow) {
    Abrir(1);
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(AAValores::panelActivo, "Teoria-1");
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->TeoriaActivaId, 1);
    EXPECT_EQ(Guardada(), 1);
    EXPECT_EQ(AAValores::menuNavegacionTeoriaTransform, barra);
    EXPECT_TRUE(barra->ActiveSelf());
    EXPECT_FALSE(anterior->ActiveSelf());
    EXPECT_TRUE(siguiente->ActiveSelf());
}

TEST_F(Teoria, TheArrowsShowWhereThereIsAPageToTurnTo) {
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        SCOPED_TRACE("page " + std::to_string(k));
        // Sets the page in the record directly and calls the check on the bar, so the rule is
        // tested for each page without opening it. Page 1 must hide the left arrow and the last
        // page the right one.
        AAValores::miIntervalosEntrenamiento->TeoriaActivaId = k;
        util().ValidarMenuNavegacionTeoria(*barra);
        EXPECT_EQ(anterior->ActiveSelf(), k != 1);
        EXPECT_EQ(siguiente->ActiveSelf(), k != AAValores::idMaximaTeoria);
    }
}

TEST_F(Teoria, TheArrowsTurnOnePageAndSaveEveryTurn) {
    // Page 12 is one before the last, so a single turn reaches the end and must hide the right
    // arrow. The second half mirrors this from page 2 down to page 1.
    Abrir(12);
    app->Tap(*siguiente);
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{13}));
    EXPECT_EQ(Guardada(), 13);
    EXPECT_FALSE(siguiente->ActiveSelf());
    EXPECT_TRUE(anterior->ActiveSelf());
    EXPECT_EQ(AAValores::panelActivo, "Teoria-13");
    Volver();
    Abrir(2);
    app->Tap(*anterior);
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Guardada(), 1);
    EXPECT_FALSE(anterior->ActiveSelf());
    EXPECT_TRUE(siguiente->ActiveSelf());
}

TEST_F(Teoria, TheArrowsNeverTurnPastTheFirstOrTheLastPage) {
    Abrir(13);
    // Calls the navigation directly, because the arrow is hidden on the last page and a tap
    // couldn't reach it. The page must still be in front after the exception, so the range check
    // has to come before any panel is switched.
    EXPECT_THROW(util().NavegarHaciaDerechaTEORIA_UI(*paginas), std::out_of_range);
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{13}));
    Volver();
    Abrir(1);
    EXPECT_THROW(util().NavegarHaciaIzquierdaTEORIA_UI(*paginas), std::out_of_range);
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{1}));
    // The failed turn must not have been saved either.
    EXPECT_EQ(Guardada(), 1);
}

TEST_F(Teoria, TheMenuMarksThePageReadLastWhenItShowsAgain) {
    EXPECT_TRUE(Marcadas().empty()) << "a new record has read no page";
    // Opens 5 and turns twice, so the mark has to follow the page reached last, 7, and not the
    // entry that was tapped.
    Abrir(5);
    app->Tap(*siguiente);
    app->Tap(*siguiente);
    Volver();
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(Marcadas(), (std::vector<std::int32_t>{7}));
    // Child 8 is the entry of page 7, looked up by its raw index as a check on Entrada itself.
    EXPECT_EQ(menu->Child(8).Get<plat::Button>().colors.normal, kActiva);
    EXPECT_FALSE(barra->ActiveSelf());
}

TEST_F(Teoria, PageSwitchesNeverWriteAReturnLink) {
    Abrir(3);
    app->Tap(*siguiente);
    // After turning from 3 to 4, page 4 still points back to the menu. If a turn wrote the link,
    // going back would step to page 3 instead.
    EXPECT_EQ(Pagina(3).GetScript<ValoresPanel>().panelAnterior, panelMenu);
    EXPECT_EQ(Pagina(4).GetScript<ValoresPanel>().panelAnterior, panelMenu);
    Volver();
    EXPECT_EQ(AAValores::panelActivo, "Panel-Teoria");
}

TEST_F(Teoria, APageWithoutItsRecordChangesNothing) {
    // Added after the bar, at the end of the children, so the indices of the real pages don't
    // move.
    plat::UiNode& suelta = Panel(*paginas, "Suelta", false);
    // Known values set beforehand, so that any write made before the exception would show in the
    // checks below.
    AAValores::miIntervalosEntrenamiento->TeoriaActivaId = 4;
    AAValores::panelActivo = "Panel-Teoria";
    // The missing record has to be noticed before the first change: the saved id, the menu refresh
    // flag, the active panel and the visibility of both panels must all stay as they were.
    EXPECT_THROW(util().MostrarYOcultarPanelTEORIA_UI(*panelMenu, suelta), plat::MissingError);
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->TeoriaActivaId, 4);
    EXPECT_FALSE(AAValores::actualizarMenuTeoria);
    EXPECT_EQ(AAValores::panelActivo, "Panel-Teoria");
    EXPECT_EQ(Delante(), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(suelta.ActiveSelf());
}

}  // namespace
