#include "scene/RepasoPreguntas.h"

#include "exam/ReproducirPreguntasComprobadas_UI.h"
#include "scene/Pentagrama.h"
#include "scene/Theme.h"
#include "staff/PentagramaRespuesta_UI.h"

namespace scene {
namespace {
// The visible control sits in the tile's upper left corner, clear of the mark at the
// upper right and of the asked interval's line at the foot; the whole tile answers
// the finger, since after the check it takes no tap.
constexpr float kIcono = 48;
constexpr float kBorde = 6;

// The staff of the chosen tile under the caption: a line for the interval names, then the staff.
constexpr float kNombresArriba = 320;
constexpr float kNombresTamano = 30;
// From C6 down to C2: the lowest note an exam plays, should it have to be written where it sounds.
constexpr int kPosicionesRespuesta = 29;

plat::UiNode& Nombre(plat::UiNode& staff, const std::string& nombre, float x, float ancho, plat::HAlign alinear) {
    using M = MedidasPentagrama;
    plat::UiNode& label = Theme::MakeLabel(staff, nombre, "", TextStyle::Muted);
    label.rect = plat::RectTransform::At(0, 0, ancho, M::kPieAlto);
    label.rect.pivot = {0, 1};
    label.rect.anchoredPosition = {x, 0};
    label.Get<plat::TextLabel>().fontSize = kNombresTamano;
    label.Get<plat::TextLabel>().hAlign = alinear;
    return label;
}

void BuildPentagramaRespuesta(SceneContext& ctx, plat::UiNode& bloqueResultado,
                              ReproducirPreguntasComprobadas_UI& repaso) {
    using M = MedidasPentagrama;
    constexpr float kAncho = plat::kReferenceWidth - 2 * Theme::kMargin;
    const float mitad = M::kFinClave + (kAncho - M::kFinClave - M::kFinPauta) / 2;
    PentagramaEjemplo ejemplo;
    ejemplo.ejemplo = -1;
    ejemplo.barras = {mitad};
    ejemplo.ancho = kAncho;
    ejemplo.posiciones = kPosicionesRespuesta;
    plat::UiNode& staff = BuildPentagrama(bloqueResultado, "Pentagrama-Respuesta", ejemplo);
    staff.rect = plat::RectTransform::At(0, 0, kAncho, M::kAlto);
    staff.rect.pivot = {0, 0};
    staff.rect.anchoredPosition = {Theme::kMargin, kNombresArriba + M::kPieAlto};
    staff.SetActive(false);

    auto& script = staff.AddScript<PentagramaRespuesta_UI>();
    plat::UiNode& marco = staff.Child(0);
    script.posiciones = marco.FindChild("Posiciones");
    script.redonda = marco.FindChild("Plantillas")->FindChild("Redonda");
    script.lineaAdicional = marco.FindChild("Plantillas")->FindChild("LineaAdicional");
    script.barra = marco.FindChild("Pauta")->FindChild("Barra");
    script.octava = &Nombre(staff, "Texto-Octava", M::kFinClave, 120, plat::HAlign::Left);
    script.nombreIzquierda =
        &Nombre(staff, "Texto-NombreIzquierda", M::kFinClave, mitad - M::kFinClave, plat::HAlign::Center);
    script.nombreDerecha = &Nombre(staff, "Texto-NombreDerecha", mitad, kAncho - mitad, plat::HAlign::Center);
    script.ancho = kAncho;
    script.finClave = M::kFinClave;
    script.finPauta = M::kFinPauta;
    script.colorTinta = Theme::kInk;
    script.colorSonando = Theme::kAccent;
    ctx.Register("Pentagrama-Respuesta", staff);

    repaso.onElegir.Add([&script](const std::vector<ReproducirPreguntasComprobadas_UI::Sonido>& sonidos) {
        std::vector<PentagramaRespuesta_UI::Intervalo> intervalos;
        intervalos.reserve(sonidos.size());
        for (const auto& s : sonidos) {
            intervalos.push_back({s.indice, s.primera, s.segunda});
        }
        script.Mostrar(intervalos);
    });
    repaso.onNota.Add([&script](std::int32_t n) { script.Sonar(n); });
}
}  // namespace

void BuildRepasoPreguntas(SceneContext& ctx, plat::UiNode& plantillas, plat::UiNode& bloqueResultado) {
    plat::UiNode& boton = plantillas.AddChild("Button-ReproducirPregunta");
    boton.Add<plat::Button>();
    auto& area = boton.Add<plat::Image>();
    area.color = Theme::kClear;
    area.raycastTarget = true;
    plat::UiNode& icono = Theme::MakeImage(boton, "Icono", Theme::kAccent, kIcono / 2);
    icono.rect = plat::RectTransform::At(0, 0, kIcono, kIcono, kIcono / 2 + kBorde, kIcono / 2 + kBorde);
    plat::UiNode& signo = Theme::MakeLabel(icono, "Text", "\u25B6", TextStyle::Caption);
    signo.rect = plat::RectTransform::Stretch();
    signo.Get<plat::TextLabel>().color = Theme::kOnPrimary;

    plat::UiNode& leyenda = Theme::MakeLabel(bloqueResultado, "Texto-Comparacion", "", TextStyle::Caption);
    leyenda.rect = plat::RectTransform::TopBand(256, 56, Theme::kMargin);

    // Over the question grid in the same scroll view, placed and scrolled like it.
    plat::UiNode& grid = ctx.Node("Grid-Preguntas");
    plat::UiNode& capa = grid.Parent()->AddChild("Capa-ReproducirPreguntas");
    capa.Add<plat::GridLayout>();
    auto& repaso = capa.AddScript<ReproducirPreguntasComprobadas_UI>();
    repaso.preguntas = &grid;
    repaso.botonReproducir = &boton;
    repaso.notas = &ctx.Node("Notas");
    repaso.leyenda = &leyenda;
    repaso.objetoRutinasPE = &ctx.Node("Rutinas-Escuchar");
    BuildPentagramaRespuesta(ctx, bloqueResultado, repaso);
}

}  // namespace scene
