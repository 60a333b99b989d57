#include "scene/RepasoPreguntas.h"

#include "exam/ReproducirPreguntasComprobadas_UI.h"
#include "scene/Theme.h"

namespace scene {
namespace {
// The visible control sits in the tile's lower left corner, clear of the mark at the
// upper right; the whole tile answers the finger, since after the check it takes no tap.
constexpr float kIcono = 48;
constexpr float kBorde = 6;
}  // namespace

void BuildRepasoPreguntas(SceneContext& ctx, plat::UiNode& plantillas, plat::UiNode& bloqueResultado) {
    plat::UiNode& boton = plantillas.AddChild("Button-ReproducirPregunta");
    boton.Add<plat::Button>();
    auto& area = boton.Add<plat::Image>();
    area.color = Theme::kClear;
    area.raycastTarget = true;
    plat::UiNode& icono = Theme::MakeImage(boton, "Icono", Theme::kAccent, kIcono / 2);
    icono.rect = plat::RectTransform::At(0, 1, kIcono, kIcono, kIcono / 2 + kBorde, -kIcono / 2 - kBorde);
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
}

}  // namespace scene
