// The notification banner: raised through the app state, shown with its text, hidden after 3.25 s.
#include "screens/ArbolPaneles.h"
#include "screens/GestionarNotificacion_UI.h"

namespace {

constexpr std::int32_t kPrimerAviso = 2;
constexpr std::int32_t kSegundoAviso = 5;

struct Notificacion : navegacion_prueba::EstadoLimpio {
    // Builds the tree by hand: the node that carries the script, Fondo as its child 0 and Texto
    // under Fondo. The raw pointers stay valid after the root is moved into Arrancar, because
    // moving the unique_ptr hands over ownership without relocating any node.
    void SetUp() override {
        EstadoLimpio::SetUp();
        auto idioma = std::make_unique<Idioma>();
        // Textos is an optional, so it needs a value before the loop can append. Text i reads
        // "aviso i", which lets a test tell from the text alone which id was shown.
        idioma->Textos.emplace();
        for (int i = 0; i < 8; ++i) {
            idioma->Textos->push_back("aviso " + std::to_string(i));
        }
        AAValores::idiomaActual = std::move(idioma);
        auto root = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& inicio = navegacion_prueba::Panel(*root, "Panel-Inicio");
        nodo = &root->AddChild("Notificacion");
        nodo->AddScript<GestionarNotificacion_UI>();
        // Hidden from the start, so nothing shows until a test activates the node.
        nodo->SetActive(false);
        fondo = &nodo->AddChild("Fondo").Add<plat::RawImage>();
        fondo->color.a = 0;
        texto = &nodo->Child(0).AddChild("Texto").Add<plat::TextLabel>();
        Arrancar(std::move(root), inicio);
    }
    // What a raiser does.
    void Avisar(std::int32_t id) {
        AAValores::idNotificacion = id;
        AAValores::mostrarNotificacion = true;
        nodo->SetActive(true);
    }
    float Alfa() const { return fondo->CurrentColor().a; }

    plat::UiNode* nodo = nullptr;
    plat::RawImage* fondo = nullptr;
    plat::TextLabel* texto = nullptr;
};

TEST_F(Notificacion, ShowsItsTextFadesInAndHidesAfterThreeAndAQuarterSeconds) {
    Avisar(kPrimerAviso);
    EXPECT_EQ(texto->text, "") << "the text is set by the banner's own hook, in the next frame";
    app->Frames(1);
    // Taken after the frame that shows the text, since the 3.25 s are measured from there and not
    // from the request.
    const double mostrada = plat::Time::Now();
    EXPECT_FALSE(AAValores::mostrarNotificacion) << "the request is consumed";
    EXPECT_EQ(texto->text, "aviso 2");
    app->Seconds(0.1);
    EXPECT_GT(Alfa(), 0.0F);
    EXPECT_LT(Alfa(), 5.25F);
    app->Seconds(0.2);
    EXPECT_FLOAT_EQ(Alfa(), 5.25F) << "the fade is over after 0.25 s";
    // The colour's own alpha ends at 5.25, while the alpha used for drawing is limited to 1.
    EXPECT_FLOAT_EQ(fondo->DrawColor().a, 1.0F);
    // Stops a sixtieth of a second short of the deadline, so the banner is checked as still
    // visible and the next single frame must hide it. The 1e-9 absorbs rounding in the summed
    // frame times.
    while (plat::Time::Now() + 1e-9 < mostrada + 3.25 - 1.0 / 60) {
        app->Frames(1);
    }
    EXPECT_TRUE(nodo->ActiveSelf());
    app->Frames(1);
    EXPECT_FALSE(nodo->ActiveSelf());
    EXPECT_EQ(nodo->GetScript<GestionarNotificacion_UI>().RunningRoutines(), 0U);
}

TEST_F(Notificacion, ASecondNoticeTakesOverTheTextButTheFirstOneHidesTheBanner) {
    Avisar(kPrimerAviso);
    app->Frames(1);
    const double primera = plat::Time::Now();
    app->Seconds(2);
    Avisar(kSegundoAviso);
    app->Frames(1);
    EXPECT_EQ(texto->text, "aviso 5");
    // The second notice starts its own routine without ending the first. The first one's deadline
    // therefore falls about 1.25 s after the second text appears.
    EXPECT_EQ(nodo->GetScript<GestionarNotificacion_UI>().RunningRoutines(), 2U);
    while (plat::Time::Now() + 1e-9 < primera + 3.25) {
        app->Frames(1);
    }
    EXPECT_FALSE(nodo->ActiveSelf());
    EXPECT_EQ(nodo->GetScript<GestionarNotificacion_UI>().RunningRoutines(), 0U) << "hiding ends the second one too";
}

// Sets the request without activating the node, unlike Avisar. The flag must survive a whole
// second unconsumed, then be served in the first frame after activation.
TEST_F(Notificacion, ARequestWaitsWhileTheNodeIsHidden) {
    AAValores::idNotificacion = kPrimerAviso;
    AAValores::mostrarNotificacion = true;
    app->Seconds(1);
    EXPECT_TRUE(AAValores::mostrarNotificacion);
    EXPECT_EQ(texto->text, "");
    nodo->SetActive(true);
    app->Frames(1);
    EXPECT_EQ(texto->text, "aviso 2");
}

}  // namespace
