/*
 * Adds to the theory pages that have songs a covering view with one block per interval, and a
 * button that swaps it with the page's own text and staves. Each block holds a heading, play
 * buttons and the songs' text. Two scripts do the work at run time: one shared player for the
 * sounds, and one routine that switches the views. Both hand out an index when something is added,
 * and the click handlers keep that index.
 */
#include "scene/CancionesTeoria.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "platform/Accessible.h"
#include "scene/Theme.h"
#include "screens/CancionesTeoria_UI.h"
#include "staff/ReproducirEjemplos_UI.h"

namespace scene {
namespace {

// One interval's songs: its name as the answer buttons write it, its text, its size,
// and whether a cue for both notes together helps.
struct Intervalo {
    const char* nombre;
    std::int32_t texto;
    // Sets the notes played, and above 12 also the kind of play button the block gets.
    std::int32_t semitonos;
    bool armonico;
};

constexpr Intervalo kPagina3[] = {{"m2", texto::kCancionesM2Menor, 1, true},
                                  {"M2", texto::kCancionesM2Mayor, 2, false},
                                  {"m3", texto::kCancionesM3Menor, 3, true},
                                  {"M3", texto::kCancionesM3Mayor, 4, true}};
constexpr Intervalo kPagina4[] = {
    {"P4", texto::kCancionesP4, 5, false}, {"A4", texto::kCancionesA4, 6, true}, {"P5", texto::kCancionesP5, 7, true}};
constexpr Intervalo kPagina5[] = {{"m6", texto::kCancionesM6Menor, 8, false},
                                  {"M6", texto::kCancionesM6Mayor, 9, false},
                                  {"m7", texto::kCancionesM7Menor, 10, true},
                                  {"M7", texto::kCancionesM7Mayor, 11, true}};
constexpr Intervalo kPagina6[] = {{"P8", texto::kCancionesP8, 12, true}};
constexpr Intervalo kPagina9[] = {
    {"m9", texto::kCancionesM9Menor, 13, false},   {"M9", texto::kCancionesM9Mayor, 14, false},
    {"m10", texto::kCancionesM10Menor, 15, false}, {"M10", texto::kCancionesM10Mayor, 16, false},
    {"P11", texto::kCancionesP11, 17, false},      {"A11", texto::kCancionesA11, 18, false},
    {"P12", texto::kCancionesP12, 19, false}};

// The spans point into the constant tables above, so they stay valid after the return. A page
// without a table gives an empty span, and its view then holds the help text alone.
std::span<const Intervalo> IntervalosDePagina(int pagina) {
    switch (pagina) {
        case 3:
            return kPagina3;
        case 4:
            return kPagina4;
        case 5:
            return kPagina5;
        case 6:
            return kPagina6;
        case 9:
            return kPagina9;
        default:
            return {};
    }
}

// The button's place in the page number's row, left of page 9's "hear it reduced".
constexpr float kAnchoBoton = 360;
constexpr float kAltoBoton = 72;
constexpr float kCentroBoton = 209;
constexpr float kLetraBoton = 32;
constexpr float kAnchoReducido = 440;
// The page's own text size; room for four lines of songs, two of help.
constexpr float kLetra = 31;
// Four lines of 38, 152 in all: a fixed height, so longer song texts need a larger value here.
constexpr float kAltoCanciones = 4 * 38;
constexpr float kAltoAyuda = 2 * 38 + Theme::kTight;
constexpr float kAltoCabecera = Theme::kTargetDense;
constexpr float kAnchoNombre = 200;
constexpr float kAnchoOir = 160;
constexpr float kAnchoOirReducido = 440;
// The reference leaps: rising from middle C, falling from the C above.
constexpr std::int32_t kDoCentral = 60;
// An octave in semitones: the bound between simple and compound intervals, and the distance
// between the two reference notes.
constexpr std::int32_t kOctava = 12;

using Pasos = std::vector<std::vector<std::int32_t>>;

// A play control at the heading row's right end, `orden` places from it.
plat::UiNode& BotonOir(plat::UiNode& cabecera, const std::string& nombre, const std::string& rotulo, int orden,
                       float ancho) {
    plat::UiNode& boton = Theme::MakeButton(cabecera, nombre, rotulo, ButtonStyle::Secondary);
    // Place 0 touches the right end, and each further place moves left by one normal button and a
    // gap. The width of the button itself does not enter here, so a wider one fits only at place 0
    // or as the leftmost.
    const float derecha = static_cast<float>(orden) * (kAnchoOir + Theme::kGapDense);
    // The offset is that of the centre, hence the half width: place 1 with width 160 is centred
    // 240 plus one gap left of the row's end.
    boton.rect = plat::RectTransform::At(1, 0.5F, ancho, kAltoCabecera, -derecha - ancho / 2, 0);
    boton.Child(0).Get<plat::TextLabel>().fontSize = Theme::kButtonSize;
    return boton;
}

void Conectar(plat::UiNode& boton, ReproducirEjemplos_UI& player, plat::UiNode& bloque, plat::UiNode* signo,
              Pasos pasos) {
    // Registers the example first, as its index is what the click has to pass on. `pasos` is moved
    // into the player and is empty from here on.
    const std::size_t k = player.Agregar({&bloque, signo, std::move(pasos), {}});
    // The player is held by reference, so it must live at least as long as the button.
    boton.Get<plat::Button>().onClick.Add([&player, k] { player.Alternar(k); });
}

// "▶ ↑": the sign a label of its own, which turns to the stop sign while it plays;
// a screen reader hears the interval's name and the arrow.
void BotonLeap(plat::UiNode& cabecera, plat::UiNode& bloque, plat::UiNode& nombre, ReproducirEjemplos_UI& player,
               const std::string& id, const char* flecha, int orden, Pasos pasos) {
    plat::UiNode& boton = BotonOir(cabecera, "Button-OirCancion-" + id, flecha, orden, kAnchoOir);
    // The arrow gets the right half, aligned left, and the sign the left half, aligned right, so
    // the two meet in the middle of the button.
    boton.Child(0).rect = plat::RectTransform::Stretch(kAnchoOir / 2, 0, 0, 0);
    boton.Child(0).Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    plat::UiNode& signo = Theme::MakeLabel(boton, "Signo", ReproducirEjemplos_UI::kSignoReproducir, TextStyle::Button);
    signo.rect = plat::RectTransform::Stretch(0, 0, kAnchoOir / 2, 0);
    signo.Get<plat::TextLabel>().hAlign = plat::HAlign::Right;
    signo.Get<plat::TextLabel>().fontSize = kLetraBoton;
    // Kept from the screen reader, which would otherwise meet the play symbol as a text of its
    // own.
    signo.Add<plat::Accessible>().role = plat::AccessibleRole::Hidden;
    // The arrow alone would sound the same in every block; the interval's name in front tells the
    // buttons apart.
    boton.Add<plat::Accessible>().labelledBy = {&nombre, &boton.Child(0)};
    Conectar(boton, player, bloque, &signo, std::move(pasos));
}

// Builds one interval's block from top to bottom: heading row, play buttons, songs. The order of
// creation is the order in the column.
void BuildIntervalo(plat::UiNode& contenido, const Intervalo& i, ReproducirEjemplos_UI& player) {
    plat::UiNode& bloque = Theme::MakeColumn(contenido, std::string("Canciones-") + i.nombre, Theme::kTight);
    bloque.rect = plat::RectTransform::TopBand(0, 0);
    // The block starts with height 0 and takes its height from its children.
    bloque.Get<plat::VerticalLayout>().fitHeight = true;

    plat::UiNode& cabecera = bloque.AddChild("Cabecera");
    cabecera.rect = plat::RectTransform::TopBand(0, kAltoCabecera);
    plat::UiNode& nombre = Theme::MakeLabel(cabecera, "Texto-Intervalo", i.nombre, TextStyle::Heading);
    nombre.rect = plat::RectTransform::At(0, 0.5F, kAnchoNombre, kAltoCabecera, kAnchoNombre / 2, 0);
    nombre.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    nombre.Get<plat::TextLabel>().color = Theme::kPrimary;

    const std::int32_t n = i.semitonos;
    // The octave itself is not compound: P8 has 12, so it gets the separate rising, falling and
    // together buttons.
    if (n > kOctava) {
        // A compound interval, then its simple one an octave lower, both rising from middle C.
        plat::UiNode& boton = BotonOir(cabecera, "Button-OirCancionReducida", "", 0, kAnchoOirReducido);
        boton.Child(0).Get<plat::TextLabel>().fontSize = kLetraBoton;
        boton.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kOirReducido;
        boton.Add<plat::Accessible>().labelledBy = {&nombre, &boton.Child(0)};
        // For m9, with 13 semitones, this plays 60 with 73 and then 60 with 61. There is no sign
        // label to pass, as this button shows only a text.
        Conectar(boton, player, bloque, nullptr,
                 {{kDoCentral, kDoCentral + n}, {kDoCentral, kDoCentral + n - kOctava}});
    } else {
        // Left to right as they are read: rising, falling, together.
        const std::int32_t alto = kDoCentral + kOctava;
        // Places count from the right, so the first button read gets the highest one: 2, 1, 0 with
        // the third button, or 1, 0 without it.
        int orden = i.armonico ? 2 : 1;
        // Two inner lists are two steps of one note each; the button for both together passes a
        // single step with two notes.
        BotonLeap(cabecera, bloque, nombre, player, "Sube", "\u2191", orden--, {{kDoCentral}, {kDoCentral + n}});
        BotonLeap(cabecera, bloque, nombre, player, "Baja", "\u2193", orden--, {{alto}, {alto - n}});
        if (i.armonico) {
            BotonLeap(cabecera, bloque, nombre, player, "Armonico", "\u2261", orden, {{kDoCentral, kDoCentral + n}});
        }
    }

    plat::UiNode& canciones = Theme::MakeLabel(bloque, "Texto-Canciones", "", TextStyle::Body);
    canciones.rect = plat::RectTransform::TopBand(0, kAltoCanciones);
    auto& label = canciones.Get<plat::TextLabel>();
    label.fontSize = kLetra;
    label.hAlign = plat::HAlign::Left;
    label.vAlign = plat::VAlign::Top;
    // The label is created empty; this script fills it by index, so the songs follow the language.
    canciones.AddScript<TextoSegunIdioma>().indice = i.texto;
}

// Covers one page's text and staves with the songs view and registers it with the routine. The
// page must already be built, because its nodes are looked up by name and measured here.
void BuildPagina(SceneContext& ctx, CancionesTeoria_UI& rutina, ReproducirEjemplos_UI& player, int k) {
    plat::UiNode& pagina = ctx.Node(paneles::kPaginaTeoria + std::to_string(k));
    // Null on pages without this button; both the placing below and the list of replaced nodes
    // depend on it.
    plat::UiNode* reducido = pagina.FindChild("Button-OirReducido");

    // From the top of the page's text to the foot of its staves, whatever the page's layout.
    const plat::Rect texto = acceso::Campo(pagina.FindChild("Texto-Teoria"), "Texto-Teoria").ComputeRect();
    const plat::Rect pie = acceso::Campo(pagina.FindChild("Pentagrama"), "Pentagrama").ComputeRect();
    plat::UiNode& canciones = Theme::MakeImage(pagina, "Canciones", Theme::kBackground);
    // Spans both nodes: with the text at y 200 and the staves at 700 with height 300, the band
    // starts at 200 and is 700 + 300 - 200 = 800 high.
    canciones.rect = plat::RectTransform::TopBand(texto.y, pie.y + pie.h - texto.y, Theme::kMargin);
    // The view takes the taps that land on it, so they do not reach the page beneath.
    canciones.Get<plat::Image>().raycastTarget = true;
    plat::UiNode& vista = Theme::MakeScrollView(canciones, "Scroll-Canciones");
    plat::UiNode& contenido = Theme::MakeColumn(vista, "Contenido-Canciones", Theme::kGap);
    contenido.rect = plat::RectTransform::TopBand(0, 0);
    // The column grows with its blocks, which gives the scroll view its length.
    contenido.Get<plat::VerticalLayout>().fitHeight = true;
    plat::UiNode& ayuda = Theme::MakeLabel(contenido, "Texto-AyudaCanciones", "", TextStyle::Muted);
    ayuda.rect = plat::RectTransform::TopBand(0, kAltoAyuda);
    ayuda.Get<plat::TextLabel>().fontSize = kLetra;
    ayuda.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    ayuda.Get<plat::TextLabel>().vAlign = plat::VAlign::Top;
    ayuda.AddScript<TextoSegunIdioma>().indice = texto::kCancionesAyuda;
    for (const Intervalo& i : IntervalosDePagina(k)) {
        BuildIntervalo(contenido, i, player);
    }

    plat::UiNode& boton = Theme::MakeButton(pagina, "Button-Canciones", "", ButtonStyle::Secondary);
    // Leaves room for the other button where there is one: its 440 and a gap are added to the
    // margin.
    const float derecha = Theme::kMargin + (reducido != nullptr ? kAnchoReducido + Theme::kGap : 0);
    boton.rect = plat::RectTransform::At(1, 0, kAnchoBoton, kAltoBoton, -derecha - kAnchoBoton / 2, kCentroBoton);
    boton.Child(0).Get<plat::TextLabel>().fontSize = kLetraBoton;
    boton.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kCancionesVer;

    CancionesTeoria_UI::Pagina entrada{&pagina, &canciones, &boton.Child(0), &vista, {}};
    // These make way for the songs, so they are listed for the routine to switch; a missing one is
    // reported under its name.
    for (const char* nombre : {"Texto-Teoria", "Pentagrama"}) {
        entrada.sustituidos.push_back(&acceso::Campo(pagina.FindChild(nombre), nombre));
    }
    if (reducido != nullptr) {
        entrada.sustituidos.push_back(reducido);
    }
    const std::size_t n = rutina.Agregar(std::move(entrada));
    // Only the index is kept, since `entrada` was moved into the routine.
    boton.Get<plat::Button>().onClick.Add([&rutina, n] { rutina.Alternar(n); });
}

}  // namespace

// Needs the theory pages and the node `Rutinas-Ejemplos` in place, as both are fetched by name.
void BuildCancionesTeoria(SceneContext& ctx) {
    plat::UiNode& nodo = ctx.root->AddChild("Rutinas-Canciones");
    // The node has no size and draws nothing; it is there to carry the script.
    nodo.rect = plat::RectTransform::At(0, 0, 0, 0);
    auto& rutina = nodo.AddScript<CancionesTeoria_UI>();
    rutina.textoVer = texto::kCancionesVer;
    rutina.textoOcultar = texto::kCancionesOcultar;
    // The one player serves all the pages, so the songs register in the same list as whatever
    // examples it already holds.
    auto& player = ctx.Node("Rutinas-Ejemplos").GetScript<ReproducirEjemplos_UI>();
    for (const PaginaCanciones& p : kPaginasConCanciones) {
        BuildPagina(ctx, rutina, player, p.pagina);
    }
}

}  // namespace scene
