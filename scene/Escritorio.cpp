#include "scene/Escritorio.h"

#include "core/Textos.h"
#include "platform/LayoutGroups.h"
#include "scene/AnilloTeclado.h"
#include "scene/AtajosTeclado.h"
#include "scene/AvisarSinSonido.h"
#include "scene/Theme.h"

namespace scene {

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
    atajos.columnas = ctx.Node("Grid-Preguntas").Get<plat::GridLayout>().columns;
    atajos.capaRepaso = ctx.root->FindAny("Capa-ReproducirPreguntas");
    // The keyboard focus ring, over the panels and the bar.
    plat::UiNode& anillo =
        Theme::MakeImage(*ctx.root, "Anillo-Teclado", Theme::kClear, Theme::kRadiusSmall + Theme::kFocusGap);
    anillo.rect = plat::RectTransform::At(0, 0, 0, 0);
    anillo.rect.pivot = {0, 0};
    anillo.Get<plat::Image>().outline = Theme::kFocus;
    anillo.Get<plat::Image>().outlineWidth = Theme::kFocusWidth;
    anillo.SetActive(false);
    auto& dibujo = nodo.AddScript<AnilloTeclado>();
    dibujo.anillo = &anillo;
    dibujo.anilloExamen = &ctx.Node("Anillo-Foco");
    nodo.AddScript<AvisarSinSonido>();
}

}  // namespace scene
