// Notices raised through the banner node, on a small tree with a stand-in banner.
#include <gtest/gtest.h>

#include "core/AAValores.h"
#include "core/AvisoUsuario.h"
#include "support/TestApp.h"

namespace {

// AAValores is shared by the whole program, so it is reset on both sides of each test to keep one
// test's notice out of the next.
struct Avisos : testing::Test {
    Avisos() { AAValores::Reset(); }
    ~Avisos() override { AAValores::Reset(); }

    // The banner starts inactive, the state in which a new notice can be shown at once.
    static std::unique_ptr<plat::UiNode> Arbol(bool conBanner) {
        auto raiz = std::make_unique<plat::UiNode>("Raiz");
        raiz->AddChild("Panel-Inicio");
        if (conBanner) {
            raiz->AddChild(AvisoUsuario::kNodo).SetActive(false);
        }
        return raiz;
    }
    static void Mostrado(plat::UiNode& banner, std::int32_t id) {
        EXPECT_TRUE(banner.ActiveSelf());
        EXPECT_TRUE(AAValores::mostrarNotificacion);
        EXPECT_EQ(AAValores::idNotificacion, id);
    }
};

TEST_F(Avisos, ANoticeRaisesTheBannerAtOnceAndASecondWaitsForIt) {
    testing_support::TestApp app(Arbol(true), "avisos");
    plat::UiNode& banner = *app.Root().FindAny(AvisoUsuario::kNodo);
    AvisoUsuario::Avisar(141);
    Mostrado(banner, 141);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
    // The banner still shows the first one: the second does not overwrite it.
    AAValores::mostrarNotificacion = false;
    // The flag is already down but the banner node is still active, so it is the node that makes
    // 143 wait.
    AvisoUsuario::Avisar(143);
    EXPECT_EQ(AAValores::idNotificacion, 141);
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{143}));
    banner.SetActive(false);  // the banner's routine ends
    // Hiding the banner does not bring up the next notice; this call does.
    AvisoUsuario::MostrarPendientes();
    Mostrado(banner, 143);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
}

TEST_F(Avisos, WithoutTheBannerANoticeWaitsUntilItIsInTheTree) {
    testing_support::TestApp app(Arbol(false), "avisos");
    AvisoUsuario::Avisar(142);
    AvisoUsuario::MostrarPendientes();
    // With no banner the call changes nothing: the id stays -1 and 142 stays queued.
    EXPECT_FALSE(AAValores::mostrarNotificacion);
    EXPECT_EQ(AAValores::idNotificacion, -1);
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{142}));
    plat::UiNode& banner = app.Root().AddChild(AvisoUsuario::kNodo);
    banner.SetActive(false);
    AvisoUsuario::MostrarPendientes();
    Mostrado(banner, 142);
}

TEST_F(Avisos, OncePerCauseUntilForgotten) {
    testing_support::TestApp app(Arbol(false), "avisos");
    AvisoUsuario::AvisarUnaVez(143);
    AvisoUsuario::AvisarUnaVez(143);
    AvisoUsuario::AvisarUnaVez(144);
    // The second 143 is dropped, while 144 is a cause of its own.
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{143, 144}));
    AvisoUsuario::Olvidar(143);
    AvisoUsuario::AvisarUnaVez(143);
    AvisoUsuario::AvisarUnaVez(144);
    // Forgetting 143 lets it queue once more, behind 144; 144 was not forgotten, so its repeat is
    // dropped.
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{143, 144, 143}));
}

}  // namespace
