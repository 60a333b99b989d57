/*
 * Builds the listening panel from the top down: title, a card with level, message and counter, an
 * empty node for the exam routines, the two action buttons and a line of key help. Nodes are
 * registered by name as they are made and looked up by name when scripts are wired, so the order
 * of the build steps matters. The builders set the portrait rectangles, and Apaisado replaces them
 * for landscape.
 */
#include "scene/PanelEscuchar.h"

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "exam/LimpiarContadorAlArmar.h"
#include "exam/ResponderEntrenamiento_UI.h"
#include "platform/DesignFrame.h"
#include "scene/Theme.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

constexpr float kAnchoAccion = 840;
constexpr float kTarjetaArriba = 360;
// In portrait the card ends at 360 + 600 = 960, which leaves 200 above the buttons' container at
// 1160. Landscape reuses this height but works out its own top.
constexpr float kTarjetaAlto = 600;
constexpr float kTeclasArriba = 1810;

void BuildTarjeta(SceneContext& ctx, plat::UiNode& panel) {
    plat::UiNode& card = Theme::MakeCard(panel, "Tarjeta");
    card.rect = plat::RectTransform::TopBand(kTarjetaArriba, kTarjetaAlto, Theme::kMargin);

    plat::UiNode& nivel = Theme::MakeLabel(card, "Texto-Nivel", "", TextStyle::Heading);
    nivel.rect = plat::RectTransform::TopBand(Theme::kMargin, 90, Theme::kMargin);
    nivel.Get<plat::TextLabel>().color = Theme::kPrimary;
    ctx.Register("Texto-Nivel", nivel);

    plat::UiNode& mensaje = Theme::MakeLabel(card, "Texto-Mensaje", "", TextStyle::Body);
    // Offsets count from the card's top: the message takes 170 to 400 and the counter 430 to 540,
    // inside the card's 600. A taller message would run into the counter.
    mensaje.rect = plat::RectTransform::TopBand(170, 230, Theme::kMargin);
    ctx.Register("Texto-Mensaje", mensaje);

    // The number of the question sounding now, in the accent so it reads at a glance.
    plat::UiNode& contador = Theme::MakeLabel(card, "Texto-Contador", "", TextStyle::Heading);
    contador.rect = plat::RectTransform::TopBand(430, 110, Theme::kMargin);
    contador.Get<plat::TextLabel>().color = Theme::kAccent;
    contador.AddScript<LimpiarContadorAlArmar>();
    ctx.Register("Texto-Contador", contador);
}

// Both buttons sit in one container, two levels below the panel: the respond
// button finds the panel it leaves by walking up.
void BuildAcciones(SceneContext& ctx, plat::UiNode& panel, plat::UiNode& rutinas) {
    plat::UiNode& acciones = panel.AddChild("Acciones");
    acciones.rect = plat::RectTransform::TopBand(1160, 2 * Theme::kButtonHeight + Theme::kSection);

    plat::UiNode& escuchar = Theme::MakeButton(acciones, "Button-Escuchar", "", ButtonStyle::Primary);
    // The last argument places the button's centre, so half a height puts its top edge on the
    // container's top.
    escuchar.rect = plat::RectTransform::At(0.5F, 0, kAnchoAccion, Theme::kButtonHeight, 0, Theme::kButtonHeight / 2);
    auto& examen = escuchar.AddScript<CrearNuevoExamenIntervaloEntrenamiento>();
    examen.notas = &ctx.Node("Notas");
    examen.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    // Both buttons get the same routines node. Its manager script is added only after this
    // function returns, so it can't be fetched from the node here.
    examen.objetoRutinasPE = &rutinas;
    ctx.Register("Button-Escuchar", escuchar);

    plat::UiNode& responder = Theme::MakeButton(acciones, "Button-Responder", "", ButtonStyle::Accent);
    // The centre at 1.5 heights plus the section gap puts the bottom edge at 2 heights plus the
    // gap, exactly the container's height.
    responder.rect = plat::RectTransform::At(0.5F, 0, kAnchoAccion, Theme::kButtonHeight, 0,
                                             Theme::kButtonHeight * 1.5F + Theme::kSection);
    responder.AddScript<ResponderEntrenamiento_UI>().objetoRutinasPE = &rutinas;
    // Shown by the playback, hidden whenever the listen button is armed.
    responder.SetActive(false);
    ctx.Fixed(texto::kResponder, responder.Child(0));
    ctx.Register("Button-Responder", responder);
}

// Landscape: the card in the middle, wider; the two buttons side by side under it.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& marco) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    constexpr float kAncho = 1200;
    constexpr float kX = (plat::DesignFrame::kLandscapeWidth - kAncho) / 2;
    a.Change("Texto-Titulo").rect = plat::RectTransform::Box(kX, kArriba, kAncho, 96);
    const float tarjetaArriba = kArriba + 96 + Theme::kTight;
    a.Change("Tarjeta").rect = plat::RectTransform::Box(kX, tarjetaArriba, kAncho, kTarjetaAlto);
    a.Change("Acciones").rect =
        plat::RectTransform::Box(kX, tarjetaArriba + kTarjetaAlto + Theme::kGap, kAncho, Theme::kButtonHeight);
    // Two buttons and the gap between them fill the 1200 exactly; their boxes are measured from
    // the container's corner, not the panel's.
    constexpr float kBoton = (kAncho - Theme::kGap) / 2;
    a.Change("Button-Escuchar").rect = plat::RectTransform::Box(0, 0, kBoton, Theme::kButtonHeight);
    a.Change("Button-Responder").rect = plat::RectTransform::Box(kBoton + Theme::kGap, 0, kBoton, Theme::kButtonHeight);
    // Measured up from the frame's bottom, since the frame's height is not fixed.
    a.Change("Texto-Teclas").rect = plat::RectTransform::Box(kX, marco.h - Theme::kGap - 50, kAncho, 50);
}

}  // namespace

// The home panel and "Notas" must be registered before this runs. The levels panel comes later, as
// its button template looks up the labels and buttons registered here.
void BuildPanelEscuchar(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kEscuchar);
    // Back from an exam leads home until a level choice writes the link.
    panel.AddScript<ValoresPanel>().panelAnterior = &ctx.Node(paneles::kInicio);
    panel.SetActive(false);
    ctx.Register(paneles::kEscuchar, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(216, 110, Theme::kMargin);
    ctx.Fixed(texto::kTituloEscuchar, titulo);

    BuildTarjeta(ctx, panel);

    // The routine manager: the exam sequence runs on it, so every stop reaches it.
    plat::UiNode& rutinas = panel.AddChild("Rutinas-Escuchar");
    rutinas.rect = plat::RectTransform::At(0, 0, 0, 0);
    ctx.Register("Rutinas-Escuchar", rutinas);

    BuildAcciones(ctx, panel, rutinas);

    plat::UiNode& teclas = Theme::MakeLabel(panel, "Texto-Teclas", "", TextStyle::Muted);
    teclas.rect = plat::RectTransform::TopBand(kTeclasArriba, 50, Theme::kMargin);
    teclas.AddScript<TextoSegunIdioma>().indice = texto::kAyudaTeclasEscuchar;

    // Wired last because it looks up the counter and the respond button, which exist only once the
    // card and the actions are built.
    auto& gestor = rutinas.AddScript<GestionarRutinasPanelEscuchar>();
    gestor.notas = &ctx.Node("Notas");
    gestor.contadorTexto = &ctx.Node("Texto-Contador");
    gestor.buttonResponderTest = &ctx.Node("Button-Responder");
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

}  // namespace scene
