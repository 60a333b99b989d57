/*
 * Builds the hidden singing panel, the button on home that opens it, and the link from a judged
 * question to the history. The nodes are laid out first, then their pointers are handed to one
 * CantarIntervalo_UI script on the root, which works on them from then on. When it judges an
 * answer it calls Registrar, which turns the result into a history record. "Notas" and
 * "Inicio-Botones" must be registered before this runs.
 */
#include "scene/PanelCantar.h"

#include <cmath>
#include <string>

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "history/CantoRegistrado.h"
#include "history/EnlaceCanto.h"
#include "history/RegistroCanto.h"
#include "platform/Services.h"
#include "scene/Theme.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"
#include "sing/CantarIntervalo_UI.h"

namespace scene {
namespace {
constexpr float kArribaTraza = 1000;
constexpr float kAltoTraza = 560;
constexpr int kPuntos = 120;
constexpr float kPunto = 10;

// A semitone is 100 cents, so a fractional MIDI pitch becomes whole cents: 60.25 gives 6025.
// Halves round away from zero.
std::int32_t Cents(double midi) {
    return static_cast<std::int32_t>(std::lround(midi * 100.0));
}

// A judged sung question into the history, which the singing exercise does not know.
void Registrar(const PreguntaCanto& pregunta, double primera, double segunda, const JuicioCanto& juicio,
               double tolerancia) {
    historial::CantoRegistrado canto;
    canto.fecha = plat::Svc().LocalTimeTicks();
    canto.intervalo = {pregunta.indice, pregunta.nombre};
    canto.semitonos = pregunta.semitonos;
    canto.midiPrimera = pregunta.midiPrimera;
    // The pitches as sung, next to the exact first note asked for in midiPrimera; the gap between
    // the two can be worked out from the record.
    canto.centsPrimera = Cents(primera);
    canto.centsSegunda = Cents(segunda);
    // Rounded without the factor of 100 used for pitches, so juicio.desvio and tolerancia must
    // already be in the unit the record stores: a desvio of -12.5 is kept as -13.
    canto.desvio = static_cast<std::int32_t>(std::lround(juicio.desvio));
    canto.tolerancia = static_cast<std::int32_t>(std::lround(tolerancia));
    canto.bien = juicio.bien;
    historial::RegistroCanto::Anotar(canto);
}
}  // namespace

void BuildPanelCantar(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kCantar);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    ctx.Register(paneles::kCantar, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(190, 100, Theme::kMargin);
    titulo.AddScript<TextoSegunIdioma>().indice = texto::kTituloCantar;

    // This label, the judgement, the tone and the result get no language script: their text
    // changes with the exercise, so the labels go to the script below. The bands are stacked by
    // hand, top then height: this one ends at 320 + 130 = 450 and the next starts at 460, so a
    // taller one means moving those under it.
    plat::UiNode& consigna = Theme::MakeLabel(panel, "Texto-Consigna", "", TextStyle::Heading);
    consigna.rect = plat::RectTransform::TopBand(320, 130, Theme::kMargin);
    plat::UiNode& juicio = Theme::MakeLabel(panel, "Texto-Juicio", "", TextStyle::Body);
    juicio.rect = plat::RectTransform::TopBand(460, 130, Theme::kMargin);
    plat::UiNode& tono = Theme::MakeLabel(panel, "Texto-Tono", "–", TextStyle::Title);
    tono.rect = plat::RectTransform::TopBand(610, 120, Theme::kMargin);
    plat::UiNode& resultado = Theme::MakeLabel(panel, "Texto-Resultado", "", TextStyle::Heading);
    resultado.rect = plat::RectTransform::TopBand(750, 110, Theme::kMargin);

    // The listening sign: a red dot and its caption, shown while the microphone is open.
    plat::UiNode& escuchando = panel.AddChild("Escuchando");
    escuchando.rect = plat::RectTransform::TopBand(880, 80, Theme::kMargin);
    plat::UiNode& punto = Theme::MakeImage(escuchando, "Punto", HexColor(0xC0392B), 20);
    // Centred 20 in from the left, the 40-wide dot spans 0 to 40; the caption starts at 70,
    // leaving a gap of 30.
    punto.rect = plat::RectTransform::At(0, 0.5F, 40, 40, 20, 0);
    plat::UiNode& escucho = Theme::MakeLabel(escuchando, "Text", "", TextStyle::Caption);
    escucho.rect = plat::RectTransform::Stretch(70, 0, 0, 0);
    escucho.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    escucho.AddScript<TextoSegunIdioma>().indice = texto::kCantarEscuchando;
    escuchando.SetActive(false);

    // The trace: the pitch heard over the last seconds against the band of the second note.
    const float ancho = plat::kReferenceWidth - 2 * Theme::kMargin;
    plat::UiNode& area = Theme::MakeImage(panel, "Area-Traza", Theme::kSurfaceAlt, 12);
    area.rect = plat::RectTransform::TopBand(kArribaTraza, kAltoTraza, Theme::kMargin);
    // Added before the trace, so the dots are drawn over the band.
    plat::UiNode& banda = Theme::MakeImage(area, "Banda-Objetivo", Theme::kAccentSoft);
    banda.rect = plat::RectTransform::At(0, 0.5F, ancho, kAltoTraza / 24.0F, ancho / 2, 0);
    banda.SetActive(false);
    plat::UiNode& traza = area.AddChild("Traza");
    // A point without size at the left edge, half way up: the origin from which the dots are
    // placed.
    traza.rect = plat::RectTransform::At(0, 0.5F, 0, 0);
    // All 120 dots are made up front and hidden, named "0" to "119", so drawing the trace needs
    // only moving and showing them.
    for (int i = 0; i < kPuntos; ++i) {
        plat::UiNode& p = Theme::MakeImage(traza, std::to_string(i), Theme::kPrimary, kPunto / 2);
        p.rect = plat::RectTransform::At(0, 0.5F, kPunto, kPunto);
        p.SetActive(false);
    }

    plat::UiNode& repetir = Theme::MakeButton(panel, "Button-RepetirCanto", "", ButtonStyle::Secondary);
    repetir.rect = plat::RectTransform::TopBand(kArribaTraza + kAltoTraza + 60, Theme::kButtonHeight, 300);
    repetir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kCantarRepetir;
    repetir.SetActive(false);

    // On the root, not on the panel, which starts inactive.
    auto& cantar = ctx.root->AddScript<CantarIntervalo_UI>();
    cantar.panel = &panel;
    cantar.notas = &ctx.Node("Notas");
    cantar.consigna = &consigna.Get<plat::TextLabel>();
    cantar.juicio = &juicio.Get<plat::TextLabel>();
    cantar.tono = &tono.Get<plat::TextLabel>();
    cantar.resultado = &resultado.Get<plat::TextLabel>();
    cantar.escuchando = &escuchando;
    cantar.traza = &traza;
    cantar.banda = &banda;
    cantar.repetir = &repetir;
    // The lambda holds a reference to the script, so the script must live as long as this button
    // can be clicked.
    repetir.Get<plat::Button>().onClick.Add([&cantar] { cantar.Repetir(); });
    cantar.alJuzgar = Registrar;
    ctx.root->AddScript<historial::EnlaceCanto>();
    // The same sizes the area was built with; changing the constants keeps the drawn area and the
    // script's scale in step.
    cantar.altoTraza = kAltoTraza;
    cantar.anchoTraza = ancho;

    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-Cantar", "", ButtonStyle::Secondary);
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
    ir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kIrCantar;
}

}  // namespace scene
