#include "scene/Escritorio.h"

#include "core/Textos.h"
#include "platform/LayoutGroups.h"
#include "scene/AtajosTeclado.h"
#include "scene/AvisarSinSonido.h"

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
    nodo.AddScript<AvisarSinSonido>();
}

}  // namespace scene
