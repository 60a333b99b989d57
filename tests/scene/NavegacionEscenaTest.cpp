// The navigation screens as authored: the shape the page switches walk, the menu
// rules, the links, the notification, and the page read last across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/AAValores.h"
#include "core/Textos.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "screens/CargarURL_UI.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/NavegarDerechaTeoria_UI.h"
#include "screens/NavegarIzquierdaTeoria_UI.h"
#include "screens/RepresentarTeoriaActivaEnMenuTeoria_UI.h"
#include "screens/ValoresPanel.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// The app on a data directory that outlives it, so a second start reads what the first saved.
struct Arranque {
    // The services over data are installed after the TestApp is made and before Load, so that
    // loading reads the directory the test chose. AAValores is global and is reset first, so
    // nothing from an earlier start is left in memory.
    explicit Arranque(const std::filesystem::path& data)
        : services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", data) {
        AAValores::Reset();
        app = std::make_unique<TestApp>(scene::BuildScene(), "navegacion");
        plat::InstallServices(&services);
        app->App().Load();
        app->Frames(1);
    }
    // InstallServices was given the address of this object's services, so a copy would not be the
    // one installed.
    Arranque(const Arranque&) = delete;
    Arranque& operator=(const Arranque&) = delete;
    // The app goes first, while services is still alive, and the globals are cleared only once
    // nothing of the app is left to use them.
    ~Arranque() {
        app.reset();
        AAValores::Reset();
    }
    [[nodiscard]] plat::UiNode& Nodo(const std::string& path) const {
        return plat::ScriptRunner::Resolve(app->Root(), path);
    }
    void Tap(const std::string& path) const { app->Tap(Nodo(path)); }

    plat::HeadlessServices services;
    std::unique_ptr<TestApp> app;
};

struct EscenaNavegacion : ::testing::Test {
    void SetUp() override {
        data = testing_support::FreshDirectory("navegacion-datos");
        arranque = std::make_unique<Arranque>(data);
        // An error logged during start-up stops the test here. front() is reached only when the
        // list is not empty.
        ASSERT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
    }
    void TearDown() override {
        // The app is gone before its data directory is deleted.
        arranque.reset();
        std::filesystem::remove_all(data);
    }
    [[nodiscard]] plat::UiNode& Nodo(const std::string& path) const { return arranque->Nodo(path); }
    std::filesystem::path data;
    std::unique_ptr<Arranque> arranque;
};

TEST_F(EscenaNavegacion, ThePagesSitWhereThePageSwitchesLookForThem) {
    const plat::UiNode& teoria = Nodo("Teoria");
    // The two extra children are the panel in front and the arrow bar at the end, which leaves
    // page k at child index k.
    ASSERT_EQ(teoria.ChildCount(), static_cast<std::size_t>(AAValores::idMaximaTeoria) + 2);
    EXPECT_EQ(teoria.Child(0).Name(), "Panel-Teoria");
    const plat::UiNode& barra = teoria.Child(teoria.ChildCount() - 1);
    EXPECT_EQ(barra.Name(), "NavegacionTeoria");
    EXPECT_NE(barra.Child(0).FindScript<NavegarIzquierdaTeoria_UI>(), nullptr);
    EXPECT_NE(barra.Child(1).FindScript<NavegarDerechaTeoria_UI>(), nullptr);
    const plat::UiNode& menu = Nodo("*/Menu-Teoria");
    EXPECT_NE(menu.FindScript<RepresentarTeoriaActivaEnMenuTeoria_UI>(), nullptr);
    EXPECT_EQ(menu.Parent()->Name(), "Panel-Teoria") << "an entry leaves the panel two levels above it";
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        SCOPED_TRACE("page " + std::to_string(k));
        const plat::UiNode& pagina = teoria.Child(static_cast<std::size_t>(k));
        EXPECT_EQ(pagina.Name(), "Teoria-" + std::to_string(k));
        EXPECT_EQ(pagina.GetScript<ValoresPanel>().teoriaActiva, k);
        // Compared by address: going back from a page must lead to this very panel, not to one
        // with the same name.
        EXPECT_EQ(pagina.GetScript<ValoresPanel>().panelAnterior, &teoria.Child(0));
        // The staff area lies below the text and above the arrows.
        const plat::Rect cuerpo = pagina.FindChild("Texto-Teoria")->ComputeRect();
        const plat::Rect pentagrama = pagina.FindChild("Pentagrama")->ComputeRect();
        const plat::Rect flechas = barra.ComputeRect();
        // y grows downwards, so a larger y is lower on the screen.
        EXPECT_GE(pentagrama.y, cuerpo.y + cuerpo.h);
        EXPECT_LE(pentagrama.y + pentagrama.h, flechas.y);
        EXPECT_GE(pentagrama.h, 150.0F);
        // Two children come before the entries, so page 1 is at child 2 and page k at child k + 1.
        const plat::UiNode& entrada = menu.Child(static_cast<std::size_t>(k) + 1);
        EXPECT_EQ(entrada.Name(), "Ir-Teoria-" + std::to_string(k));
        const auto& ir = entrada.GetScript<MostrarOcultarPanel>();
        EXPECT_TRUE(ir.menuTeoria);
        EXPECT_EQ(ir.panelMostrar, &pagina);
        // The entry reads as its page's title, in the language loaded.
        EXPECT_FALSE(entrada.Child(0).Get<plat::TextLabel>().text.empty());
        EXPECT_EQ(entrada.Child(0).Get<plat::TextLabel>().text,
                  pagina.FindChild("Texto-Titulo")->Get<plat::TextLabel>().text);
    }
}

TEST_F(EscenaNavegacion, EveryButtonThatOpensAPanelLiesTwoLevelsBelowAPanelWithARecord) {
    // A depth-first walk with its own stack, starting at the root, looks at each node once.
    std::vector<const plat::UiNode*> pendientes = {&arranque->app->Root()};
    int botones = 0;
    while (!pendientes.empty()) {
        const plat::UiNode* n = pendientes.back();
        pendientes.pop_back();
        if (const auto* ir = n->FindScript<MostrarOcultarPanel>()) {
            SCOPED_TRACE(n->Path());
            ++botones;
            // The two assertions keep the check below them from following a null parent when a
            // button sits too near the root.
            ASSERT_NE(n->Parent(), nullptr);
            ASSERT_NE(n->Parent()->Parent(), nullptr);
            EXPECT_NE(n->Parent()->Parent()->FindScript<ValoresPanel>(), nullptr);
            ASSERT_NE(ir->panelMostrar, nullptr);
            EXPECT_NE(ir->panelMostrar->FindScript<ValoresPanel>(), nullptr);
        }
        for (std::size_t i = 0; i < n->ChildCount(); ++i) {
            pendientes.push_back(&n->Child(i));
        }
    }
    // A walk that met no button would pass the checks above, so the count has a floor: one menu
    // entry per page and at least one button more.
    EXPECT_GE(botones, AAValores::idMaximaTeoria + 1);
}

TEST_F(EscenaNavegacion, TheLinksOpenSecureAddressesInTheLanguageInUse) {
    for (const char* nombre : {"*/Button-Enlace-Intervalos", "*/Button-Enlace-Oido"}) {
        SCOPED_TRACE(nombre);
        const auto& enlace = Nodo(nombre).GetScript<CargarURL_UI>();
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        EXPECT_EQ(enlace.url.rfind("https://", 0), 0U);
        for (const auto& [idioma, url] : enlace.urlPorIdioma) {
            EXPECT_EQ(url.rfind("https://", 0), 0U) << idioma;
        }
    }
    // Only the language id changes here; the address has to follow it without a reload.
    AAValores::miIntervalosEntrenamiento->IdiomaId = "ES";
    EXPECT_EQ(Nodo("*/Button-Enlace-Intervalos").GetScript<CargarURL_UI>().DevolverURL(),
              "https://es.wikipedia.org/wiki/Intervalo_(m%C3%BAsica)");
    // Every language offered reads the encyclopaedia in its own edition.
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        AAValores::miIntervalosEntrenamiento->IdiomaId = ofrecido.id;
        std::string edicion = std::string("https://") + ofrecido.id + ".wikipedia.org/wiki/";
        // Lowers the whole string to turn an id such as "ES" into "es"; the rest is lower case
        // already. The parameter is unsigned char because tolower is undefined for negative
        // values.
        std::transform(edicion.begin(), edicion.end(), edicion.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(Nodo("*/Button-Enlace-Intervalos").GetScript<CargarURL_UI>().DevolverURL().rfind(edicion, 0), 0U)
            << ofrecido.id;
    }
}

TEST_F(EscenaNavegacion, ARaisedNoticeShowsItsTextOverEverythingForThreeAndAQuarterSeconds) {
    plat::UiNode& raiz = arranque->app->Root();
    plat::UiNode& nodo = Nodo("Notificacion");
    EXPECT_EQ(&raiz.Child(raiz.ChildCount() - 1), &nodo) << "drawn last, above every panel";
    EXPECT_FALSE(nodo.ActiveSelf());
    // The id and the flag are set before the node is activated, so both are there when its first
    // frame runs.
    AAValores::idNotificacion = texto::kNotificacionPocosIntervalos;
    AAValores::mostrarNotificacion = true;
    nodo.SetActive(true);
    arranque->app->Frames(1);
    EXPECT_EQ(Nodo("Notificacion/Fondo/Texto").Get<plat::TextLabel>().text,
              "Switch on at least two intervals to train.");
    // The two waits close in on the 3.25 seconds: at 3.2 the notice must still be up, and 0.1
    // later, at 3.3, it must be gone.
    arranque->app->Seconds(3.2);
    EXPECT_TRUE(nodo.ActiveSelf());
    arranque->app->Seconds(0.1);
    EXPECT_FALSE(nodo.ActiveSelf());
}

TEST_F(EscenaNavegacion, TheMenuMarksThePageReadLastAfterARestart) {
    arranque->Tap("*/Ir-Teoria");
    // Entry 7 is in reach without scrolling the menu; two pages on is page 9.
    arranque->Tap("*/Ir-Teoria-7");
    arranque->Tap("*/Button-Siguiente");
    arranque->Tap("*/Button-Siguiente");
    EXPECT_TRUE(Nodo("*/Teoria-9").ActiveSelf());
    // The old start is destroyed before the new one is built. A plain assignment would build the
    // new one first, and the old destructor would then reset the globals the new one had just
    // loaded.
    arranque.reset();
    arranque = std::make_unique<Arranque>(data);
    // The constructor resets the globals, so the 9 can only come from what the first start saved.
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->TeoriaActivaId, 9);
    arranque->Tap("*/Ir-Teoria");
    const plat::UiNode& menu = Nodo("*/Menu-Teoria");
    const auto& marca = menu.GetScript<RepresentarTeoriaActivaEnMenuTeoria_UI>();
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        const plat::Color color = menu.Child(static_cast<std::size_t>(k) + 1).Get<plat::Button>().colors.normal;
        // The other entries are checked too, so a mark left behind on page 7 or 8 would fail.
        EXPECT_EQ(color, k == 9 ? marca.teoriaActivaColor : marca.teoriaNoActivaColor);
    }
}

}  // namespace
