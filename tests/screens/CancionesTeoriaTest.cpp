// The songs of a theory page: shown in place of its text and staves, closed when the page goes.
#include <gtest/gtest.h>

#include <memory>

#include "core/idioma/TextoSegunIdioma.h"
#include "platform/LayoutGroups.h"
#include "platform/UiNode.h"
#include "screens/CancionesTeoria_UI.h"

namespace {

constexpr std::int32_t kVer = 360;
constexpr std::int32_t kOcultar = 361;

// Borrowed pointers into the tree that raiz owns, so a Pagina is good only as long as the fixture.
struct Pagina {
    plat::UiNode* pagina;
    plat::UiNode* canciones;
    plat::UiNode* texto;
    plat::UiNode* pentagrama;
    plat::UiNode* rotulo;
    plat::UiNode* vista;
};

struct CancionesTeoria : testing::Test {
    std::unique_ptr<plat::UiNode> raiz = std::make_unique<plat::UiNode>("Inicio");
    CancionesTeoria_UI* rutina = nullptr;

    // No app runs here: the script sits on a bare tree, and a test that needs a frame calls Update
    // itself.
    void SetUp() override {
        rutina = &raiz->AddChild("Rutinas-Canciones").AddScript<CancionesTeoria_UI>();
        rutina->textoVer = kVer;
        rutina->textoOcultar = kOcultar;
    }

    Pagina Nueva(const std::string& nombre) {
        Pagina p{};
        p.pagina = &raiz->AddChild(nombre);
        p.texto = &p.pagina->AddChild("Texto-Teoria");
        p.pentagrama = &p.pagina->AddChild("Pentagrama");
        p.canciones = &p.pagina->AddChild("Canciones");
        p.vista = &p.canciones->AddChild("Scroll-Canciones");
        // Starts away from the top, so that the later check for an offset of 0 can tell a reset
        // from a view nobody touched.
        p.vista->Add<plat::ScrollView>().offset = 300;
        p.rotulo = &p.pagina->AddChild("Text");
        p.rotulo->Add<plat::TextLabel>();
        p.rotulo->AddScript<TextoSegunIdioma>();
        return p;
    }

    // The number returned is the key that Alternar and Mostradas take for this page.
    std::size_t Agregar(const Pagina& p) const {
        return rutina->Agregar({p.pagina, p.canciones, p.rotulo, p.vista, {p.texto, p.pentagrama}});
    }

    static void EsperarTexto(const Pagina& p) {
        EXPECT_FALSE(p.canciones->ActiveSelf());
        EXPECT_TRUE(p.texto->ActiveSelf());
        EXPECT_TRUE(p.pentagrama->ActiveSelf());
        EXPECT_EQ(p.rotulo->GetScript<TextoSegunIdioma>().indice, kVer);
    }

    static void EsperarCanciones(const Pagina& p) {
        EXPECT_TRUE(p.canciones->ActiveSelf());
        EXPECT_FALSE(p.texto->ActiveSelf());
        EXPECT_FALSE(p.pentagrama->ActiveSelf());
        EXPECT_EQ(p.rotulo->GetScript<TextoSegunIdioma>().indice, kOcultar);
    }
};

TEST_F(CancionesTeoria, TheButtonSwapsTheSongsAndTheTextBackAndForth) {
    const Pagina p = Nueva("Teoria-3");
    const std::size_t k = Agregar(p);
    SCOPED_TRACE("as built");
    // Nueva neither hides the songs nor sets the caption's index, so this state has to come from
    // Agregar itself.
    EsperarTexto(p);
    EXPECT_FALSE(rutina->Mostradas(k));
    rutina->Alternar(k);
    EsperarCanciones(p);
    EXPECT_TRUE(rutina->Mostradas(k));
    // Shown again from their top.
    EXPECT_EQ(p.vista->Get<plat::ScrollView>().offset, 0);
    rutina->Alternar(k);
    EsperarTexto(p);
    rutina->Alternar(k + 1);  // no such page: nothing changes
    EsperarTexto(p);
}

TEST_F(CancionesTeoria, APageTurnedAwayOpensOnItsTextAgainAndLeavesTheOthersAlone) {
    const Pagina tres = Nueva("Teoria-3");
    const Pagina cuatro = Nueva("Teoria-4");
    const std::size_t k3 = Agregar(tres);
    const std::size_t k4 = Agregar(cuatro);
    rutina->Alternar(k3);
    rutina->Alternar(k4);
    // With both pages in front, Update must leave the open songs alone; this ties the later change
    // to hiding the page.
    rutina->Update();
    EsperarCanciones(tres);
    EsperarCanciones(cuatro);
    tres.pagina->SetActive(false);
    rutina->Update();
    // ActiveSelf reads a node's own flag, so the swap can be checked while the page above is still
    // hidden.
    EsperarTexto(tres);
    EsperarCanciones(cuatro);
    tres.pagina->SetActive(true);
    rutina->Update();
    // The open songs are not remembered: a page that returns stays on its text until Alternar is
    // called again.
    EsperarTexto(tres);
}

}  // namespace
