/*
 * Builds the desktop helpers: a zero-sized node carries the scripts for the shortcuts, the focus
 * ring and the sound notice, while the ring and the help panel hang from the root. The help's
 * labels are created empty and listed in its script with a text index and, for some, an exam
 * panel. The nodes fetched through ctx.Node must be registered before BuildEscritorio runs.
 */
#include "scene/Escritorio.h"

#include <string>

#include "core/AvisarSinSonido.h"
#include "core/Textos.h"
#include "exam/AtajosTeclado.h"
#include "platform/LayoutGroups.h"
#include "scene/AnilloTeclado.h"
#include "scene/AyudaTeclado.h"
#include "scene/Theme.h"

namespace scene {
namespace {

constexpr float kAltoLinea = 120;       // room for two lines of body text
constexpr float kAltoLineaLarga = 160;  // and for three
constexpr float kMarcaNumero = 40;      // an answer button's number badge

// The keyboard help over everything: the keys of every panel, then those of the exam panels.
void BuildAyuda(SceneContext& ctx) {
    plat::UiNode& ayuda = ctx.root->AddChild("Panel-AyudaTeclado");
    ayuda.rect = plat::RectTransform::Stretch();
    ayuda.Add<plat::Image>().color = {0.08F, 0.12F, 0.14F, 0.55F};
    ayuda.SetActive(false);
    plat::UiNode& card = Theme::MakeCard(ayuda, "Tarjeta");
    // Tall enough for every line of the answer panel above its button.
    card.rect = plat::RectTransform::At(0.5F, 0.5F, 940, 1600);
    // The card takes taps itself, so they do not pass through to what lies behind it.
    card.Get<plat::Image>().raycastTarget = true;

    // The script sits on the root because the panel starts inactive and could not bring itself
    // back.
    auto& script = ctx.root->AddScript<AyudaTeclado>();
    script.ayuda = &ayuda;
    plat::UiNode& titulo = Theme::MakeLabel(card, "Texto-Titulo", "", TextStyle::Heading);
    titulo.rect = plat::RectTransform::TopBand(60, 90, Theme::kMargin);
    script.lineas.push_back({&titulo, texto::kAyudaTitulo, nullptr});

    plat::UiNode& lineas = card.AddChild("Lineas");
    // The zero height is only a start value: fitHeight sizes the column to its lines.
    lineas.rect = plat::RectTransform::TopBand(180, 0, Theme::kMargin);
    auto& columna = lineas.Add<plat::VerticalLayout>();
    columna.spacing = Theme::kGap;
    columna.fitHeight = true;
    plat::UiNode* escuchar = &ctx.Node(paneles::kEscuchar);
    plat::UiNode* entrenar = &ctx.Node(paneles::kEntrenar);
    const AyudaTeclado::Linea textos[] = {
        {nullptr, texto::kAyudaTab, nullptr},
        {nullptr, texto::kAyudaPulsar, nullptr},
        {nullptr, texto::kAyudaFlechas, nullptr},
        {nullptr, texto::kAyudaAtras, nullptr},
        {nullptr, texto::kAyudaAyuda, nullptr},
        {nullptr, texto::kAyudaPantallaCompleta, nullptr},
        {nullptr, texto::kAyudaEscucharTeclas, escuchar},
        {nullptr, texto::kAyudaEntrenarTeclas, entrenar},
        {nullptr, texto::kAyudaRepasoTeclas, entrenar},
    };
    for (const AyudaTeclado::Linea& t : textos) {
        plat::UiNode& linea = Theme::MakeLabel(lineas, "Texto-Ayuda-" + std::to_string(t.indice), "", TextStyle::Body);
        // The two exam lines with the longest texts get 160 units of height, the others 120.
        const bool larga = t.indice == texto::kAyudaEntrenarTeclas || t.indice == texto::kAyudaRepasoTeclas;
        linea.rect.sizeDelta = {0, larga ? kAltoLineaLarga : kAltoLinea};
        linea.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
        // A null panel marks a line that belongs to no particular panel; the last three carry the
        // exam panel they describe.
        script.lineas.push_back({&linea, t.indice, t.panel});
    }

    plat::UiNode& cerrar = Theme::MakeButton(card, "Button-CerrarAyuda", "", ButtonStyle::Primary);
    // Anchored to the card's bottom edge, with the button's centre kMargin + 66 above it.
    cerrar.rect = plat::RectTransform::At(0.5F, 1, 640, Theme::kButtonHeight, 0, -Theme::kMargin - 66);
    script.cerrar = &cerrar;
    // Child 0 of a button is its caption label, so the caption is listed like the other lines.
    script.lineas.push_back({&cerrar.Child(0), texto::kCerrarIdiomas, nullptr});
}

}  // namespace

void BuildEscritorio(SceneContext& ctx) {
    plat::UiNode& nodo = ctx.root->AddChild("Escritorio");
    nodo.rect = plat::RectTransform::At(0, 0, 0, 0);
    auto& atajos = nodo.AddScript<AtajosTeclado>();
    atajos.panelEscuchar = &ctx.Node(paneles::kEscuchar);
    atajos.buttonEscuchar = &ctx.Node("Button-Escuchar");
    atajos.buttonResponder = &ctx.Node("Button-Responder");
    atajos.panelEntrenar = &ctx.Node(paneles::kEntrenar);
    atajos.buttonComprobar = &ctx.Node("Button-Comprobar");
    atajos.buttonNuevoExamen = &ctx.Node("Button-NuevoExamen");
    atajos.gridPreguntas = &ctx.Node("Grid-Preguntas");
    atajos.gridRespuestas = &ctx.Node("Grid-Respuestas");
    atajos.anillo = &ctx.Node("Anillo-Foco");
    // The column count is copied once, so the grid must have its columns set before this point.
    atajos.columnas = ctx.Node("Grid-Preguntas").Get<plat::GridLayout>().columns;
    // Searched for in the tree and not in the registry, so the pointer is null if there is no such
    // node.
    atajos.capaRepaso = ctx.root->FindAny("Capa-ReproducirPreguntas");
    plat::UiNode& plantillas = nodo.AddChild("Plantillas-Teclado");
    // The inactive parent keeps the badge template itself out of sight.
    plantillas.SetActive(false);
    plat::UiNode& numero = Theme::MakeLabel(plantillas, "Tecla-Numero", "", TextStyle::Caption);
    // The offset places the centre: 40 / 2 + 6 = 26 across and 40 / 2 + 4 = 24 down, which leaves
    // gaps of 6 and 4 at the corner.
    numero.rect = plat::RectTransform::At(0, 0, kMarcaNumero, kMarcaNumero, kMarcaNumero / 2 + 6, kMarcaNumero / 2 + 4);
    atajos.plantillaNumero = &numero;
    // The keyboard focus ring, over the panels and the bar.
    plat::UiNode& anillo =
        Theme::MakeImage(*ctx.root, "Anillo-Teclado", Theme::kClear, Theme::kRadiusSmall + Theme::kFocusGap);
    anillo.rect = plat::RectTransform::At(0, 0, 0, 0);
    // With this pivot the ring's position is its top-left corner and not its centre.
    anillo.rect.pivot = {0, 0};
    anillo.Get<plat::Image>().outline = Theme::kFocus;
    anillo.Get<plat::Image>().outlineWidth = Theme::kFocusWidth;
    anillo.SetActive(false);
    auto& dibujo = nodo.AddScript<AnilloTeclado>();
    dibujo.anillo = &anillo;
    dibujo.anilloExamen = &ctx.Node("Anillo-Foco");
    nodo.AddScript<AvisarSinSonido>();
    // Built last, because later children of the root lie above earlier ones: the help has to cover
    // the ring too.
    BuildAyuda(ctx);
}

}  // namespace scene
