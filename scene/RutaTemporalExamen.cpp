#include "scene/RutaTemporalExamen.h"

#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "exam/ClonarButton_UI.h"
#include "platform/UiNode.h"
#include "core/Textos.h"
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
    acceso::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    if (AAValores::indicesIntervalosActivos.size() < kMinimoActivos) {
        ActivarIntervalosPorDefecto();
        acceso::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    }
    PrepararRespuestas();
    ElegirNivel();
}

void RutaTemporalExamen::ActivarIntervalosPorDefecto() {
    auto& resultados = acceso::Registro().IntervalosResultados;
    for (const std::int32_t i : kIntervalosPorDefecto) {
        if (i < resultados.Count()) {
            resultados[i].Activo = true;
        }
    }
}

void RutaTemporalExamen::PrepararRespuestas() {
    acceso::Campo(gridRespuestas, "gridRespuestas").GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
}

void RutaTemporalExamen::ElegirNivel() {
    AAUtil& util = acceso::Herramienta();
    AAValores::nivelActual = nivel;
    acceso::Registro().NivelActivoId = nivel - 1;
    AAValores::actualizarMenuNiveles = true;
    util.SalvarEntrenamiento();
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(texto::kMensajeExamenListo));
    plat::UiNode& escuchar = acceso::Campo(buttonEscucharTest, "buttonEscucharTest");
    util.CambiarTextoAButton_UI(escuchar, util.DevolverTextoI(texto::kEscucharNuevo));
    const std::string n = std::to_string(nivel);
    util.CambiarTextoATexto_UI(acceso::Campo(nivelActivo, "nivelActivo"),
                               util.DevolverTextoI(texto::kBannerNivelAntes) + n + "    ... " + n +
                                   util.DevolverTextoI(texto::kBannerNivelDespues));
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(acceso::Campo(buttonResponderTest, "buttonResponderTest"), false);
    AAValores::iniciadoNuevoEntrenamiento = false;
    util.MostrarYOcultarPanel_UI(acceso::Campo(panelOcultar, "panelOcultar"),
                                 acceso::Campo(panelMostrar, "panelMostrar"));
}

namespace scene {

void BuildRutaTemporalExamen(SceneContext& ctx) {
    plat::UiNode& boton = Theme::MakeButton(ctx.Node("Inicio-Botones"), "Ir-ExamenRapido", "", ButtonStyle::Accent);
    ctx.Fixed(texto::kExamenRapido, boton.Child(0));
    auto& ruta = boton.AddScript<RutaTemporalExamen>();
    ruta.panelOcultar = &ctx.Node(paneles::kInicio);
    ruta.panelMostrar = &ctx.Node(paneles::kEscuchar);
    ruta.gridRespuestas = &ctx.Node("Grid-Respuestas");
    ruta.mensajeEntrenamiento = &ctx.Node("Texto-Mensaje");
    ruta.buttonEscucharTest = &ctx.Node("Button-Escuchar");
    ruta.buttonResponderTest = &ctx.Node("Button-Responder");
    ruta.nivelActivo = &ctx.Node("Texto-Nivel");
}

}  // namespace scene
