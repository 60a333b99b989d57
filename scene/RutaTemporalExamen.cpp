/*
 * Adds the quick exam button to the home panel's column and gives its script the panels and nodes
 * it works on. The ctx.Node lookups throw on an unregistered key, so the builders that register
 * these nodes have to run first.
 */
#include "scene/RutaTemporalExamen.h"

#include "core/Textos.h"
#include "exam/ExamenRapido_UI.h"
#include "platform/UiNode.h"
#include "scene/Theme.h"

namespace scene {

void BuildRutaTemporalExamen(SceneContext& ctx) {
    plat::UiNode& boton = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-ExamenRapido", "", ButtonStyle::Accent);
    // Claims this text index for the caption; a second label with the same index would throw.
    ctx.Fixed(texto::kExamenRapido, boton.Child(0));
    auto& ruta = boton.AddScript<ExamenRapido_UI>();
    ruta.panelOcultar = &ctx.Node(paneles::kInicio);
    ruta.panelMostrar = &ctx.Node(paneles::kEscuchar);
    ruta.gridRespuestas = &ctx.Node("Grid-Respuestas");
    ruta.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    ruta.buttonEscucharTest = &ctx.Node("Button-Escuchar");
    ruta.buttonResponderTest = &ctx.Node("Button-Responder");
    ruta.nivelActivo = &ctx.Node("Texto-Nivel");
}

}  // namespace scene
