#include "scene/PanelTeoria.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/AAValores.h"
#include "core/Textos.h"
#include "core/idioma/ClonarTexto.h"
#include "scene/Pentagrama.h"
#include "scene/Theme.h"
#include "screens/CargarURL_UI.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/NavegarDerechaTeoria_UI.h"
#include "screens/NavegarIzquierdaTeoria_UI.h"
#include "screens/RepresentarTeoriaActivaEnMenuTeoria_UI.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// The menu: a heading, a line of help, then one entry per page.
constexpr float kMenuArriba = 196;
// A list of many: 44 dp entries with 8 dp gaps; the menu scrolls under the links.
constexpr float kAltoEntrada = Theme::kTargetDense;
constexpr float kEspacioMenu = Theme::kGapDense;
// Two links one under the other, each caption on one line in every language.
constexpr float kAltoTituloEnlaces = 56;
constexpr float kEnlacesArriba =
    plat::kReferenceHeight - kAltoTituloEnlaces - 2 * Theme::kTargetDense - 3 * Theme::kGapDense - Theme::kTight;
constexpr float kAltoEnlaces = plat::kReferenceHeight - kEnlacesArriba;
// A page: its number, title and text, the staff area below the text, then the arrows.
constexpr float kNumeroArriba = 196;
constexpr float kTituloArriba = 246;
constexpr float kTituloAlto = 140;
constexpr float kTextoArriba = 404;
constexpr float kTextoAlto = 960;
// Pages 12 and 13, the reference songs and the training guide, need more lines and have no staff example.
constexpr std::int32_t kPaginaLarga = 12;
constexpr float kTextoAltoLarga = 1130;
// Small enough that the longest page's text leaves its staves room at a size that reads on a phone.
constexpr float kTextoTamano = 31;
constexpr float kEspacioPentagrama = 16;
constexpr float kPentagramaAbajo = 1700;
constexpr float kBarraArriba = 1720;
constexpr float kAnchoFlecha = 440;

// A reference's edition in one language.
struct Edicion {
    const char* idioma;
    const char* url;
};

// The encyclopaedia's own article on intervals in each language it is offered in.
constexpr Edicion kEdicionesWikipedia[] = {
    {"ES", "https://es.wikipedia.org/wiki/Intervalo_(m%C3%BAsica)"},
    {"FR", "https://fr.wikipedia.org/wiki/Intervalle_(musique)"},
    {"DE", "https://de.wikipedia.org/wiki/Intervall_(Musik)"},
    {"PT", "https://pt.wikipedia.org/wiki/Intervalo_(m%C3%BAsica)"},
    {"IT", "https://it.wikipedia.org/wiki/Intervallo_(musica)"},
};

struct Enlace {
    const char* nombre;
    int etiqueta;
    const char* url;
    // The editions in other languages, where the reference has them.
    std::span<const Edicion> ediciones;
};

// Two well-known free references: the encyclopaedia article on intervals, and
// an interval ear-training exercise of a widely used theory site.
constexpr Enlace kEnlaces[] = {
    {"Button-Enlace-Intervalos", texto::kEnlaceIntervalos, "https://en.wikipedia.org/wiki/Interval_(music)",
     kEdicionesWikipedia},
    {"Button-Enlace-Oido", texto::kEnlaceOido, "https://www.musictheory.net/exercises/ear-interval", {}},
};

std::string NombrePagina(std::int32_t k) {
    return paneles::kPaginaTeoria + std::to_string(k);
}

plat::UiNode& BuildEntrada(SceneContext& ctx, plat::UiNode& menu, std::int32_t k) {
    plat::UiNode& entrada = Theme::MakeButton(menu, "Ir-Teoria-" + std::to_string(k), "", ButtonStyle::Secondary);
    entrada.rect.sizeDelta.y = kAltoEntrada;
    plat::UiNode& caption = entrada.Child(0);
    caption.rect = plat::RectTransform::Stretch(112, 0, Theme::kGap, 0);
    auto& label = caption.Get<plat::TextLabel>();
    label.hAlign = plat::HAlign::Left;
    // The longest titles, Spanish and French page 9, still fit on one line.
    label.fontSize = 38;
    label.bold = false;
    label.color = Theme::kInk;
    plat::UiNode& numero = Theme::MakeLabel(entrada, "Numero", std::to_string(k), TextStyle::Button);
    numero.rect = plat::RectTransform::At(0, 0.5F, 80, kAltoEntrada, 16 + 40, 0);
    numero.Get<plat::TextLabel>().color = Theme::kPrimary;
    auto& ir = entrada.AddScript<MostrarOcultarPanel>();
    ir.panelMostrar = &ctx.Node(NombrePagina(k));
    ir.menuTeoria = true;
    return entrada;
}

void BuildEnlaces(SceneContext& ctx, plat::UiNode& panel) {
    // A footer on the panel's own colour: the menu scrolls away beneath it.
    plat::UiNode& pie = Theme::MakeImage(panel, "Pie-Enlaces", Theme::kBackground);
    pie.rect = plat::RectTransform::TopBand(kEnlacesArriba, kAltoEnlaces);
    pie.Get<plat::Image>().raycastTarget = true;
    plat::UiNode& enlaces = Theme::MakeColumn(pie, "Enlaces", Theme::kGapDense);
    enlaces.rect = plat::RectTransform::TopBand(Theme::kTight, kAltoEnlaces - Theme::kTight, Theme::kMargin);
    plat::UiNode& titulo = Theme::MakeLabel(enlaces, "Texto-Enlaces", "", TextStyle::Muted);
    titulo.rect.sizeDelta.y = kAltoTituloEnlaces;
    titulo.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    ctx.Fixed(texto::kEnlacesTitulo, titulo);
    for (const Enlace& e : kEnlaces) {
        plat::UiNode& boton = Theme::MakeButton(enlaces, e.nombre, "", ButtonStyle::Secondary);
        boton.rect.sizeDelta.y = Theme::kTargetDense;
        boton.Child(0).Get<plat::TextLabel>().fontSize = 36;
        ctx.Fixed(e.etiqueta, boton.Child(0));
        auto& cargar = boton.AddScript<CargarURL_UI>();
        cargar.url = e.url;
        for (const Edicion& edicion : e.ediciones) {
            cargar.urlPorIdioma.emplace_back(edicion.idioma, edicion.url);
        }
    }
}

void BuildMenu(SceneContext& ctx, plat::UiNode& teoria) {
    plat::UiNode& panel = Theme::MakePanel(teoria, paneles::kTeoria);
    panel.AddScript<ValoresPanel>().panelAnterior = &ctx.Node(paneles::kInicio);
    panel.SetActive(false);
    ctx.Register(paneles::kTeoria, panel);

    // The entry buttons lie directly under the menu, and the menu directly under the
    // panel: an entry finds the panel it leaves two levels up.
    // The panel scrolls its child 0, the menu, whose padding keeps the first entries
    // under the top bar and the last ones above the links.
    panel.Add<plat::ScrollView>().bottomInset = kAltoEnlaces;
    plat::UiNode& menu = Theme::MakeColumn(panel, "Menu-Teoria", kEspacioMenu);
    menu.rect = plat::RectTransform::TopBand(0, 0, Theme::kMargin);
    menu.Get<plat::VerticalLayout>().fitHeight = true;
    menu.Get<plat::VerticalLayout>().padding = {0, kMenuArriba, 0, kAltoEnlaces + Theme::kGap};
    plat::UiNode& titulo = Theme::MakeLabel(menu, "Texto-TituloTeoria", "", TextStyle::Heading);
    titulo.rect.sizeDelta.y = 84;
    ctx.Fixed(texto::kTituloTeoria, titulo);
    plat::UiNode& ayuda = Theme::MakeLabel(menu, "Texto-AyudaTeoria", "", TextStyle::Muted);
    ayuda.rect.sizeDelta.y = 56;
    ctx.Fixed(texto::kAyudaTeoria, ayuda);
    auto& marca = menu.AddScript<RepresentarTeoriaActivaEnMenuTeoria_UI>();
    marca.teoriaActivaColor = Theme::kAccentSoft;
    marca.teoriaNoActivaColor = Theme::kSurface;
    ctx.Register("Menu-Teoria", menu);

    BuildEnlaces(ctx, panel);
}

// Returns the page's title label node.
plat::UiNode& BuildPagina(SceneContext& ctx, plat::UiNode& teoria, std::int32_t k) {
    const auto i = static_cast<std::size_t>(k - 1);
    plat::UiNode& pagina = Theme::MakePanel(teoria, NombrePagina(k));
    auto& valores = pagina.AddScript<ValoresPanel>();
    valores.teoriaActiva = k;
    valores.panelAnterior = &ctx.Node(paneles::kTeoria);
    pagina.SetActive(false);
    ctx.Register(pagina.Name(), pagina);

    plat::UiNode& numero =
        Theme::MakeLabel(pagina, "Texto-Numero", std::to_string(k) + " / " + std::to_string(AAValores::idMaximaTeoria),
                         TextStyle::Muted);
    numero.rect = plat::RectTransform::TopBand(kNumeroArriba, 50, Theme::kMargin);
    numero.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;

    plat::UiNode& titulo = Theme::MakeLabel(pagina, "Texto-Titulo", "", TextStyle::Heading);
    titulo.rect = plat::RectTransform::TopBand(kTituloArriba, kTituloAlto, Theme::kMargin);
    titulo.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    titulo.Get<plat::TextLabel>().color = Theme::kPrimary;
    ctx.Fixed(texto::kTitulosTeoria[i], titulo);

    plat::UiNode& cuerpo = Theme::MakeLabel(pagina, "Texto-Teoria", "", TextStyle::Body);
    // A page with staves leaves them the room they take above the arrows: their last
    // staff ends at the same height on every page, and a page with fewer staves has
    // more lines for its text.
    const float alto = AltoPentagramasDePagina(k) > 0
                           ? kPentagramaAbajo - AltoPentagramasDePagina(k) - kEspacioPentagrama - kTextoArriba
                       : k >= kPaginaLarga ? kTextoAltoLarga
                                           : kTextoAlto;
    cuerpo.rect = plat::RectTransform::TopBand(kTextoArriba, alto, Theme::kMargin);
    auto& label = cuerpo.Get<plat::TextLabel>();
    label.fontSize = kTextoTamano;
    label.hAlign = plat::HAlign::Left;
    label.vAlign = plat::VAlign::Top;
    ctx.Fixed(texto::kTextosTeoria[i], cuerpo);

    // Left empty here: the staff examples of the page are drawn into it.
    plat::UiNode& pentagrama = pagina.AddChild("Pentagrama");
    const float arriba = kTextoArriba + alto + kEspacioPentagrama;
    pentagrama.rect = plat::RectTransform::TopBand(arriba, kPentagramaAbajo - arriba, Theme::kMargin);
    ctx.Register("Pentagrama-" + std::to_string(k), pentagrama);
    return titulo;
}

void BuildBarra(SceneContext& ctx, plat::UiNode& teoria) {
    plat::UiNode& barra = teoria.AddChild("NavegacionTeoria");
    barra.rect = plat::RectTransform::TopBand(kBarraArriba, Theme::kButtonHeight, Theme::kMargin);
    barra.SetActive(false);
    plat::UiNode& anterior = Theme::MakeButton(barra, "Button-Anterior", "", ButtonStyle::Secondary);
    anterior.rect = plat::RectTransform::At(0, 0.5F, kAnchoFlecha, Theme::kButtonHeight, kAnchoFlecha / 2, 0);
    anterior.AddScript<NavegarIzquierdaTeoria_UI>();
    ctx.Fixed(texto::kAnteriorTeoria, anterior.Child(0));
    plat::UiNode& siguiente = Theme::MakeButton(barra, "Button-Siguiente", "", ButtonStyle::Primary);
    siguiente.rect = plat::RectTransform::At(1, 0.5F, kAnchoFlecha, Theme::kButtonHeight, -kAnchoFlecha / 2, 0);
    siguiente.AddScript<NavegarDerechaTeoria_UI>();
    ctx.Fixed(texto::kSiguienteTeoria, siguiente.Child(0));
    ctx.Register("NavegacionTeoria", barra);
}

}  // namespace

void BuildPanelTeoria(SceneContext& ctx) {
    // Child 0 the menu panel, child k page k, the bar last: the page switches count on it.
    plat::UiNode& teoria = ctx.root->AddChild("Teoria");
    teoria.rect = plat::RectTransform::Stretch();
    BuildMenu(ctx, teoria);
    std::vector<plat::UiNode*> titulos;
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        titulos.push_back(&BuildPagina(ctx, teoria, k));
    }
    BuildBarra(ctx, teoria);

    plat::UiNode& menu = ctx.Node("Menu-Teoria");
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        plat::UiNode& entrada = BuildEntrada(ctx, menu, k);
        // Each entry shows its page's title, in whatever language is loaded.
        titulos[static_cast<std::size_t>(k - 1)]->AddScript<ClonarTexto>().textoAClonar =
            &entrada.Child(0).Get<plat::TextLabel>();
    }

    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-Teoria", "", ButtonStyle::Secondary);
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &ctx.Node(paneles::kTeoria);
    ctx.Fixed(texto::kIrTeoria, ir.Child(0));
}

}  // namespace scene
