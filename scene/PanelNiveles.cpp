#include "scene/PanelNiveles.h"

#include "core/Textos.h"
#include "levels/ActivarNivel.h"
#include "levels/ClonarElemento_UI.h"
#include "platform/DesignFrame.h"
#include "scene/Theme.h"
#include "scene/Totales.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// 40 buttons in 8 rows of 5 fit the screen below the totals without scrolling.
constexpr int kColumnas = 5;
constexpr plat::Vec2 kBoton{180, Theme::kTarget};
constexpr float kEspacioX = 21;
constexpr float kEspacioY = 12;
// The help line is a finger high: the way into the drill sits at its right.
constexpr float kAyudaArriba = 300;
constexpr float kAyudaAlto = Theme::kTarget;
constexpr float kTotalesArriba = kAyudaArriba + kAyudaAlto + 16;
constexpr float kRejillaArriba = kTotalesArriba + 140 + 20;
constexpr float kRejillaAlto = 8 * kBoton.y + 7 * kEspacioY;
constexpr float kCuenta = 30;
constexpr float kAnchoAcciones = 300;

plat::UiNode& BuildCuentaBoton(plat::UiNode& boton, const std::string& nombre, float x, const plat::Color& color) {
    plat::UiNode& cuenta = Theme::MakeLabel(boton, nombre, "0", TextStyle::Caption);
    cuenta.rect = plat::RectTransform::At(x, 1, 70, 44, 0, -30);
    auto& label = cuenta.Get<plat::TextLabel>();
    label.fontSize = kCuenta;
    label.color = color;
    label.bold = true;
    label.wrap = false;
    return cuenta;
}

// Child 0 the number, child 2 the right count, child 3 the wrong count; the
// rest is decoration.
plat::UiNode& BuildPlantilla(SceneContext& ctx, plat::UiNode& holder) {
    plat::UiNode& boton = Theme::MakeButton(holder, "Button-Nivel", "", ButtonStyle::Cell);
    boton.rect.sizeDelta = kBoton;
    plat::UiNode& numero = boton.Child(0);
    numero.rect = plat::RectTransform::TopBand(10, 80, Theme::kTight);
    Theme::StyleLabel(numero.Get<plat::TextLabel>(), TextStyle::Heading);

    plat::UiNode& linea = Theme::MakeImage(boton, "Separador", Theme::kLine);
    linea.rect = plat::RectTransform::TopBand(96, 2, 2 * Theme::kTight);
    BuildCuentaBoton(boton, "Cuenta-Bien", 0.34F, Theme::kRight);
    BuildCuentaBoton(boton, "Cuenta-Mal", 0.80F, Theme::kWrong);
    // Each count carries its sign, so right and wrong read apart without colour.
    BuildCuentaBoton(boton, "Signo-Bien", 0.12F, Theme::kRight).Get<plat::TextLabel>().text = "\u2713";
    BuildCuentaBoton(boton, "Signo-Mal", 0.58F, Theme::kWrong).Get<plat::TextLabel>().text = "\u2717";

    auto& nivel = boton.AddScript<ActivarNivel>();
    nivel.panelMostrar = &ctx.Node(paneles::kEscuchar);
    nivel.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    nivel.buttonEscucharTest = &ctx.Node("Button-Escuchar");
    nivel.buttonResponderTest = &ctx.Node("Button-Responder");
    nivel.nivelActivo = &ctx.Node("Texto-Nivel");
    return boton;
}

// Landscape: the title and its help beside the totals, then the 40 levels in
// five rows of eight, all at once, and the way into the drill under them.
void Apaisado(plat::Arrangement& a, plat::UiNode& /*panel*/, const plat::Rect& /*marco*/) {
    constexpr float kArriba = Theme::kTopBarHeightWide + Theme::kTight;
    constexpr float kMitad = plat::DesignFrame::kLandscapeWidth / 2;
    constexpr float kAnchoIzquierda = kMitad - Theme::kMargin - Theme::kGap / 2;
    constexpr float kAltoTotales = 140;
    plat::UiNode& titulo = a.Change("Texto-Titulo");
    titulo.rect = plat::RectTransform::Box(Theme::kMargin, kArriba, kAnchoIzquierda, 72);
    titulo.Get<plat::TextLabel>().fontSize = Theme::kTitleSizeWide;
    plat::UiNode& ayuda = a.Change("Texto-Ayuda");
    ayuda.rect = plat::RectTransform::Box(Theme::kMargin, kArriba + 72, kAnchoIzquierda, kAltoTotales - 72);
    ayuda.Get<plat::TextLabel>().fontSize = 28;
    a.Change("Totales").rect =
        plat::RectTransform::Box(kMitad + Theme::kGap / 2, kArriba, kAnchoIzquierda, kAltoTotales);

    // Rows a little lower than in portrait leave room under the grid for the way into the drill.
    constexpr int kColumnasAncho = 8;
    constexpr float kEspacioYAncho = 10;
    constexpr float kAltoBotonAncho = 128;
    constexpr float kAncho = kColumnasAncho * kBoton.x + (kColumnasAncho - 1) * kEspacioX;
    constexpr float kAlto = 5 * kAltoBotonAncho + 4 * kEspacioYAncho;
    constexpr float kRejilla = kArriba + kAltoTotales + Theme::kTight;
    a.Change("Marco-Niveles").rect =
        plat::RectTransform::Box((plat::DesignFrame::kLandscapeWidth - kAncho) / 2, kRejilla, kAncho, kAlto);
    auto& layout = a.Change("Grid-Niveles").Get<plat::GridLayout>();
    layout.columns = kColumnasAncho;
    layout.cellSize.y = kAltoBotonAncho;
    layout.spacing.y = kEspacioYAncho;
    constexpr float kAltoPracticar = 96;
    a.Change("Acciones-Niveles").rect =
        plat::RectTransform::Box((plat::DesignFrame::kLandscapeWidth + kAncho) / 2 - kAnchoAcciones,
                                 kRejilla + kAlto + Theme::kTight, kAnchoAcciones, kAltoPracticar);
    a.Change("Ir-Practicar").rect.sizeDelta.y = kAltoPracticar;
}

}  // namespace

void BuildPanelNiveles(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kNiveles);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(paneles::kNiveles, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(196, 100, Theme::kMargin);
    ctx.Fixed(texto::kTituloNiveles, titulo);

    // The help line shares its row with the way into the drill (Ir-Practicar,
    // added by the drill's builder into "Acciones-Niveles").
    plat::UiNode& ayuda = Theme::MakeLabel(panel, "Texto-Ayuda", "", TextStyle::Muted);
    ayuda.rect = plat::RectTransform::TopBand(kAyudaArriba, kAyudaAlto, Theme::kMargin);
    ayuda.rect.sizeDelta.x -= kAnchoAcciones + Theme::kGap;
    ayuda.rect.anchoredPosition.x -= (kAnchoAcciones + Theme::kGap) / 2;
    ctx.Fixed(texto::kAyudaNiveles, ayuda);
    plat::UiNode& acciones = panel.AddChild("Acciones-Niveles");
    acciones.rect = plat::RectTransform::TopBand(kAyudaArriba, kAyudaAlto, Theme::kMargin);
    ctx.Register("Acciones-Niveles", acciones);

    plat::UiNode& totales = Theme::MakeCard(panel, "Totales");
    totales.rect = plat::RectTransform::TopBand(kTotalesArriba, 140, Theme::kMargin);
    plat::TextLabel& bien = BuildTotal(ctx, totales, 0.25F, texto::kNivelesTotalBien, "Texto-TotalBien", Theme::kRight);
    plat::TextLabel& mal = BuildTotal(ctx, totales, 0.75F, texto::kNivelesTotalMal, "Texto-TotalMal", Theme::kWrong);

    plat::UiNode& holder = panel.AddChild("Plantillas");
    holder.SetActive(false);
    plat::UiNode& plantilla = BuildPlantilla(ctx, holder);

    // The level container holds only the level buttons; the panel is two levels up.
    plat::UiNode& marco = panel.AddChild("Marco-Niveles");
    marco.rect = plat::RectTransform::TopBand(kRejillaArriba, kRejillaAlto, Theme::kMargin);
    plat::UiNode& grid = marco.AddChild("Grid-Niveles");
    grid.rect = plat::RectTransform::Stretch();
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = kColumnas;
    layout.cellSize = kBoton;
    layout.spacing = {kEspacioX, kEspacioY};
    auto& niveles = grid.AddScript<ClonarElemento_UI>();
    niveles.elementoAClonar = &plantilla;
    niveles.textoTotalBien = &bien;
    niveles.textoTotalMal = &mal;
    niveles.nivelActivoColor = Theme::kAccentSoft;
    niveles.nivelNoActivoColor = Theme::kSurface;
    ctx.Register("Grid-Niveles", grid);
    panel.Add<plat::Arrangement>().landscape = Apaisado;
}

}  // namespace scene
