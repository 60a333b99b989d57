#include "scene/RutaTemporalExamen.h"

#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "exam/AccesoExamen.h"
#include "exam/ClonarButton_UI.h"
#include "platform/UiNode.h"
#include "scene/TextosFijos.h"
#include "scene/Theme.h"

namespace {
// Ascending minor third, major third, fourth and fifth: 3 * (semitones - 1).
constexpr std::int32_t kIntervalosPorDefecto[] = {6, 9, 12, 18};
constexpr std::size_t kMinimoActivos = 2;
}  // namespace

void RutaTemporalExamen::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { IrAExamen(); });
}

void RutaTemporalExamen::IrAExamen() {
    examen::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    if (AAValores::indicesIntervalosActivos.size() < kMinimoActivos) {
        ActivarIntervalosPorDefecto();
        examen::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    }
    PrepararRespuestas();
    ElegirNivel();
}

void RutaTemporalExamen::ActivarIntervalosPorDefecto() {
    auto& resultados = examen::Registro().IntervalosResultados;
    for (const std::int32_t i : kIntervalosPorDefecto) {
        if (i < resultados.Count()) {
            resultados[i].Activo = true;
        }
    }
}

void RutaTemporalExamen::PrepararRespuestas() {
    examen::Campo(gridRespuestas, "gridRespuestas").GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
}

void RutaTemporalExamen::ElegirNivel() {
    AAUtil& util = examen::Herramienta();
    AAValores::nivelActual = nivel;
    examen::Registro().NivelActivoId = nivel - 1;
    AAValores::actualizarMenuNiveles = true;
    util.SalvarEntrenamiento();
    util.CambiarTextoATexto_UI(examen::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(scene::texto::kMensajeExamenListo));
    plat::UiNode& escuchar = examen::Campo(buttonEscucharTest, "buttonEscucharTest");
    util.CambiarTextoAButton_UI(escuchar, util.DevolverTextoI(scene::texto::kEscucharNuevo));
    const std::string n = std::to_string(nivel);
    util.CambiarTextoATexto_UI(examen::Campo(nivelActivo, "nivelActivo"),
                               util.DevolverTextoI(scene::texto::kBannerNivelAntes) + n + "    ... " + n +
                                   util.DevolverTextoI(scene::texto::kBannerNivelDespues));
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(examen::Campo(buttonResponderTest, "buttonResponderTest"), false);
    AAValores::iniciadoNuevoEntrenamiento = false;
    util.MostrarYOcultarPanel_UI(examen::Campo(panelOcultar, "panelOcultar"),
                                 examen::Campo(panelMostrar, "panelMostrar"));
}

namespace scene {

void BuildRutaTemporalExamen(SceneContext& ctx) {
    plat::UiNode& boton = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-ExamenRapido", "", ButtonStyle::Accent);
    ctx.Fixed(texto::kExamenRapido, boton.Child(0));
    auto& ruta = boton.AddScript<RutaTemporalExamen>();
    ruta.panelOcultar = &ctx.Node("Panel-Inicio");
    ruta.panelMostrar = &ctx.Node("Panel-Escuchar");
    ruta.gridRespuestas = &ctx.Node("Grid-Respuestas");
    ruta.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    ruta.buttonEscucharTest = &ctx.Node("Button-Escuchar");
    ruta.buttonResponderTest = &ctx.Node("Button-Responder");
    ruta.nivelActivo = &ctx.Node("Texto-Nivel");
}

}  // namespace scene
