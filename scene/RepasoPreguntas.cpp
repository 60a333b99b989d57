#include "scene/RepasoPreguntas.h"

#include "exam/ReproducirPreguntaComprobada_UI.h"
#include "exam/ReproducirPreguntasComprobadas_UI.h"
#include "scene/Theme.h"

namespace scene {
namespace {
// A thumb-sized target in the tile's lower left corner, clear of the mark at the upper right.
constexpr float kControl = 64;
constexpr float kBorde = 6;
}  // namespace

void BuildRepasoPreguntas(SceneContext& ctx, plat::UiNode& plantillas, plat::UiNode& bloqueResultado) {
    plat::UiNode& boton = Theme::MakeButton(plantillas, "Button-ReproducirPregunta", "\u25B6", ButtonStyle::Accent);
    boton.rect = plat::RectTransform::At(0, 1, kControl, kControl, kControl / 2 + kBorde, -kControl / 2 - kBorde);
    boton.Find<plat::Image>()->cornerRadius = kControl / 2;
    Theme::StyleLabel(boton.Child(0).Get<plat::TextLabel>(), TextStyle::Caption);
    boton.Child(0).rect = plat::RectTransform::Stretch();
    boton.AddScript<ReproducirPreguntaComprobada_UI>();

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
