#include "scene/Pentagrama.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"
#include "scene/EjemplosTeoria.h"
#include "scene/Theme.h"
#include "staff/ApartarAlteracionDeSegunda.h"
#include "staff/CargarEjemploX.h"
#include "staff/ReproducirEjemplos_UI.h"

namespace scene {
namespace {

constexpr float S = MedidasPentagrama::kEspacio;
// The five lines are positions 4 to 12, the top one 1.65 spaces under the staff's top edge.
constexpr float kMedioEspacio = S / 2;
constexpr int kLineaSuperior = 4;
constexpr int kLineaInferior = 12;
constexpr float kArribaLineaSuperior = 1.65F * S;
constexpr float kGrosorLinea = 2;
constexpr float kGrosorLineaAdicional = 3;
constexpr float kGrosorBarraFinal = 6;
constexpr float kXClave = 6;
constexpr float kCabezaAncho = MedidasPentagrama::kCabezaAncho;
constexpr float kCabezaAlto = 1.04F * S;
constexpr float kLineaAdicionalAncho = 2.3F * S;
// Gap between an accidental and its note.
constexpr float kSeparacionAlteracion = 0.12F * S;
// The play control's sign, as tall as the caption line.
constexpr float kIconoOir = MedidasPentagrama::kPieAlto;
// The reduced-hearing control, right of the page number "9 / 13", between the top bar and the title.
constexpr float kAnchoReducido = 440;
constexpr float kAltoReducido = 72;
constexpr float kCentroReducido = 209;
constexpr float kLetraReducido = 32;

float YDePosicion(int p) {
    return kArribaLineaSuperior + static_cast<float>(p - kLineaSuperior) * kMedioEspacio;
}

// A shape spanning the staff from the top line to the bottom line at x.
void Barra(plat::UiNode& pauta, const std::string& name, float x, float grosor) {
    plat::UiNode& barra = Theme::MakeImage(pauta, name, Theme::kInk);
    barra.rect =
        plat::RectTransform::At(0, 0, grosor, YDePosicion(kLineaInferior) - YDePosicion(kLineaSuperior) + kGrosorLinea);
    barra.rect.pivot = {0.5F, 0};
    barra.rect.anchoredPosition = {x, YDePosicion(kLineaSuperior) - kGrosorLinea / 2};
}

void BuildPauta(plat::UiNode& contenedor, const PentagramaEjemplo& ejemplo) {
    plat::UiNode& pauta = contenedor.AddChild("Pauta");
    pauta.rect = plat::RectTransform::Stretch();
    for (int p = kLineaSuperior; p <= kLineaInferior; p += 2) {
        plat::UiNode& linea = Theme::MakeImage(pauta, "Linea", Theme::kInk);
        linea.rect = plat::RectTransform::TopBand(YDePosicion(p) - kGrosorLinea / 2, kGrosorLinea);
    }
    // The clef's picture spans 7.2 spaces, its spiral's centre (the G line, position 10)
    // 4.65 spaces below its top.
    plat::UiNode& clave = Theme::MakeImage(pauta, "ClaveSol", Theme::kInk);
    clave.Get<plat::Image>().sprite = "ClaveSol";
    clave.rect = plat::RectTransform::At(0, 0, 2.7F * S, 7.2F * S);
    clave.rect.pivot = {0, 0};
    clave.rect.anchoredPosition = {kXClave, YDePosicion(10) - 4.65F * S};
    for (const float x : ejemplo.barras) {
        Barra(pauta, "Barra", x, kGrosorLinea);
    }
    // The final bar line: thin, then thick at the staff's end.
    Barra(pauta, "Barra", ejemplo.ancho - kGrosorBarraFinal - 1.5F * kGrosorLinea, kGrosorLinea);
    Barra(pauta, "BarraFinal", ejemplo.ancho - kGrosorBarraFinal / 2, kGrosorBarraFinal);
}

// An accidental beside its note's left edge, centred on the note's line or space.
void Alteracion(plat::UiNode& nota, const std::string& name, const std::string& sprite, float ancho) {
    plat::UiNode& glifo = nota.AddChild(name);
    if (!sprite.empty()) {
        auto& image = glifo.Add<plat::Image>();
        image.color = Theme::kInk;
        image.sprite = sprite;
        image.raycastTarget = false;
    }
    glifo.rect = plat::RectTransform::At(0, 0.5F, ancho, 3.1F * S, -kSeparacionAlteracion, 0);
    glifo.rect.pivot = {1, 0.5F};
    glifo.SetActive(false);
}

// Note copies are placed by their centre at the pen's x; a ledger line at the pen's
// x plus the renderer's offset, so its centre is moved back by that offset.
plat::UiNode& BuildRedonda(plat::UiNode& plantillas, bool becuadros) {
    plat::UiNode& redonda = Theme::MakeImage(plantillas, "Redonda", Theme::kInk);
    redonda.Get<plat::Image>().sprite = "Redonda";
    redonda.rect = plat::RectTransform::At(0, 0.5F, kCabezaAncho, kCabezaAlto);
    // Fields 0, 1, 2 of a position name: natural, sharp, flat. Without a key
    // signature a natural note needs no sign, unless the staff asks for them.
    Alteracion(redonda, "Natural", becuadros ? "Becuadro" : "", 0.8F * S);
    Alteracion(redonda, "Sostenido", "Sostenido", 1.0F * S);
    Alteracion(redonda, "Bemol", "Bemol", 0.9F * S);
    redonda.SetActive(false);
    return redonda;
}

plat::UiNode& BuildLineaAdicional(plat::UiNode& plantillas) {
    plat::UiNode& linea = Theme::MakeImage(plantillas, "LineaAdicional", Theme::kInk);
    linea.rect = plat::RectTransform::At(0, 0.5F, kLineaAdicionalAncho, kGrosorLineaAdicional);
    linea.rect.pivot = {0.5F + AAValores::deplazamientoDeLineasAdicionalesEnX / kLineaAdicionalAncho, 0.5F};
    linea.SetActive(false);
    return linea;
}

// The play control: the whole block of caption and staff takes the tap (a finger's
// room), the sign sits at the caption's right end, clear of its text.
void BuildOirEjemplo(plat::UiNode& staff, const PentagramaEjemplo& ejemplo, plat::UiNode& reproductor) {
    using M = MedidasPentagrama;
    plat::UiNode& boton = staff.AddChild("Button-OirEjemplo");
    boton.rect = plat::RectTransform::Stretch(0, -M::kPieAlto, 0, 0);
    boton.Add<plat::Button>();
    auto& area = boton.Add<plat::Image>();
    area.color = Theme::kClear;
    area.raycastTarget = true;
    plat::UiNode& icono = Theme::MakeImage(boton, "Icono", Theme::kAccent, kIconoOir / 2);
    icono.rect = plat::RectTransform::At(1, 0, kIconoOir, kIconoOir, -kIconoOir / 2, kIconoOir / 2);
    plat::UiNode& signo = Theme::MakeLabel(icono, "Text", ReproducirEjemplos_UI::kSignoReproducir, TextStyle::Caption);
    signo.rect = plat::RectTransform::Stretch();
    signo.Get<plat::TextLabel>().color = Theme::kOnPrimary;
    auto& player = reproductor.GetScript<ReproducirEjemplos_UI>();
    const std::size_t k = player.Agregar({&staff, &signo, ejemplo.pasos, {}});
    boton.Get<plat::Button>().onClick.Add([&player, k] { player.Alternar(k); });
}

// Beyond the octave: each step's top note an octave (or two) lower, within an octave of the bottom one.
std::vector<std::int32_t> Reducido(std::vector<std::int32_t> paso) {
    constexpr std::int32_t kOctava = 12;
    while (paso.size() == 2 && paso[1] - paso[0] > kOctava) {
        paso[1] -= kOctava;
    }
    return paso;
}

bool Compuesto(const std::vector<std::int32_t>& paso) {
    return paso.size() == 2 && paso[1] - paso[0] > 12;
}

// A staff whose every step is a compound interval gets a control on its page, in the
// page number's row: each compound interval, then the simple interval it reduces to.
void BuildOirReducido(SceneContext& ctx, plat::UiNode& pagina, plat::UiNode& staff, const PentagramaEjemplo& ejemplo,
                      plat::UiNode& reproductor) {
    ReproducirEjemplos_UI::Ejemplo reducido{&staff, nullptr, {}, {}};
    for (std::size_t i = 0; i < ejemplo.pasos.size(); ++i) {
        reducido.pasos.push_back(ejemplo.pasos[i]);
        reducido.pasos.push_back(Reducido(ejemplo.pasos[i]));
        reducido.luces.insert(reducido.luces.end(), 2, i);
    }
    plat::UiNode& boton = Theme::MakeButton(pagina, "Button-OirReducido", "", ButtonStyle::Secondary);
    boton.rect = plat::RectTransform::At(1, 0, kAnchoReducido, kAltoReducido, -kAnchoReducido / 2 - Theme::kMargin,
                                         kCentroReducido);
    boton.Child(0).Get<plat::TextLabel>().fontSize = kLetraReducido;
    ctx.Fixed(texto::kOirReducido, boton.Child(0));
    auto& player = reproductor.GetScript<ReproducirEjemplos_UI>();
    const std::size_t k = player.Agregar(std::move(reducido));
    boton.Get<plat::Button>().onClick.Add([&player, k] { player.Alternar(k); });
}

}  // namespace

std::string NombreDePosicion(int p) {
    static constexpr std::array<int, 7> kSemitonos = {0, 2, 4, 5, 7, 9, 11};
    constexpr int kPosicionDoCentral = 14;
    const int grados = kPosicionDoCentral - p;
    const int letra = ((grados % 7) + 7) % 7;
    const int octava = 4 + (grados - letra) / 7;
    const int natural = 12 * (octava + 1) + kSemitonos[static_cast<std::size_t>(letra)];
    // Room for any int, so the compiler can tell the name is never cut short.
    std::array<char, 40> nombre{};
    std::snprintf(nombre.data(), nombre.size(), "%02d%02d%02d", natural, natural + 1, natural - 1);
    return nombre.data();
}

plat::UiNode& BuildPentagrama(plat::UiNode& parent, const std::string& name, const PentagramaEjemplo& ejemplo) {
    // The outer node may be stretched by a layout; the staff keeps its width, centred.
    plat::UiNode& exterior = parent.AddChild(name);
    exterior.rect.sizeDelta = {ejemplo.ancho, MedidasPentagrama::kAlto};
    plat::UiNode& contenedor = exterior.AddChild("Marco");
    contenedor.rect = plat::RectTransform::At(0.5F, 0.5F, ejemplo.ancho, MedidasPentagrama::kAlto);
    BuildPauta(contenedor, ejemplo);

    plat::UiNode& plantillas = contenedor.AddChild("Plantillas");
    plantillas.rect = plat::RectTransform::Stretch();
    plat::UiNode& redonda = BuildRedonda(plantillas, ejemplo.becuadros);
    plat::UiNode& lineaAdicional = BuildLineaAdicional(plantillas);
    plantillas.SetActive(false);

    plat::UiNode& posiciones = contenedor.AddChild("Posiciones");
    posiciones.rect = plat::RectTransform::Stretch();
    for (int p = 0; p < ejemplo.posiciones; ++p) {
        plat::UiNode& posicion = posiciones.AddChild(NombreDePosicion(p));
        posicion.rect = plat::RectTransform::TopBand(YDePosicion(p) - kMedioEspacio / 2, kMedioEspacio);
    }
    auto& script = posiciones.AddScript<CargarEjemploX>();
    script.redonda = &redonda;
    script.lineaAdicional = &lineaAdicional;
    script.posEjemploActivo = ejemplo.ejemplo;
    script.posInicialEnX = ejemplo.posInicialEnX;
    auto& segundas = posiciones.AddScript<ApartarAlteracionDeSegunda>();
    segundas.redonda = &redonda;
    segundas.separacionExtra = (kLineaAdicionalAncho - kCabezaAncho) / 2;
    return exterior;
}

float AltoPentagramasDePagina(int pagina) {
    const auto n = static_cast<float>(ejemplos::DePagina(pagina).size());
    return n == 0
               ? 0
               : n * MedidasPentagrama::kBloque + (n - 1) * MedidasPentagrama::kSeparacion + MedidasPentagrama::kBajo;
}

void BuildPentagramasDePagina(SceneContext& ctx, plat::UiNode& area, int pagina, plat::UiNode* reproductor) {
    using M = MedidasPentagrama;
    const auto staves = ejemplos::DePagina(pagina);
    if (staves.empty()) {
        return;
    }
    // From the area's top, so that they sit right under the page's text.
    float y = 0;
    for (const auto& [id, ejemplo] : staves) {
        if (ejemplo.pie >= 0) {
            plat::UiNode& pie = Theme::MakeLabel(area, "Pie-" + id, "", TextStyle::Muted);
            pie.rect = plat::RectTransform::At(0, 0, ejemplo.ancho, M::kPieAlto);
            pie.rect.pivot = {0, 0};
            pie.rect.anchoredPosition = {0, y};
            auto& label = pie.Get<plat::TextLabel>();
            label.fontSize = M::kPieTamano;
            label.hAlign = plat::HAlign::Left;
            label.vAlign = plat::VAlign::Middle;
            ctx.Fixed(ejemplo.pie, pie);
        }
        plat::UiNode& staff = BuildPentagrama(area, "Pentagrama-" + id, ejemplo);
        staff.rect = plat::RectTransform::At(0, 0, ejemplo.ancho, M::kAlto);
        staff.rect.pivot = {0, 0};
        staff.rect.anchoredPosition = {0, y + M::kPieAlto};
        if (reproductor != nullptr && !ejemplo.pasos.empty()) {
            BuildOirEjemplo(staff, ejemplo, *reproductor);
            if (std::all_of(ejemplo.pasos.begin(), ejemplo.pasos.end(), Compuesto) && area.Parent() != nullptr) {
                BuildOirReducido(ctx, *area.Parent(), staff, ejemplo, *reproductor);
            }
        }
        y += M::kBloque + M::kSeparacion;
    }
}

void BuildPentagramasTeoria(SceneContext& ctx) {
    // Stays active while the pages come and go, so it sees a page turned away.
    plat::UiNode& reproductor = ctx.root->AddChild("Rutinas-Ejemplos");
    reproductor.rect = plat::RectTransform::At(0, 0, 0, 0);
    auto& player = reproductor.AddScript<ReproducirEjemplos_UI>();
    player.notas = &ctx.Node("Notas");
    player.colorTinta = Theme::kInk;
    player.colorSonando = Theme::kAccent;
    // The exam's own gap between the notes of a melodic question, at the tempo set.
    player.gap = [] {
        constexpr float kSegundosPorUnidad = 0.1F;
        const float tiempo = AAValores::miIntervalosEntrenamiento
                                 ? static_cast<float>(acceso::Registro().Tiempo) * kSegundosPorUnidad
                                 : 1.0F;
        return AAUtilExamen::PausaMelodica(tiempo);
    };
    ctx.Register("Rutinas-Ejemplos", reproductor);
    for (std::int32_t k = 1; k <= AAValores::idMaximaTeoria; ++k) {
        BuildPentagramasDePagina(ctx, ctx.Node("Pentagrama-" + std::to_string(k)), k, &reproductor);
    }
}

}  // namespace scene
