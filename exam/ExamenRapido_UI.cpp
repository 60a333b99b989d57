/*
 * Takes the player from the home panel straight to the listening panel, ready for an exam. A press
 * makes sure enough intervals are active, fills the answer grid, then sets and saves the level,
 * re-arms the buttons and swaps the panels. No exam is built here: that happens at the first press
 * of the listen button.
 */
#include "exam/ExamenRapido_UI.h"

#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "exam/ClonarButton_UI.h"
#include "exam/IniciarNuevoEntrenamiento_UI.h"
#include "platform/UiNode.h"

namespace {
// Ascending minor third, major third, fourth and fifth: 3 * (semitones - 1).
constexpr std::int32_t kIntervalosPorDefecto[] = {6, 9, 12, 18};
constexpr std::size_t kMinimoActivos = 2;
}  // namespace

void ExamenRapido_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { IrAExamen(); });
}

void ExamenRapido_UI::IrAExamen() {
    acceso::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    if (AAValores::indicesIntervalosActivos.size() < kMinimoActivos) {
        ActivarIntervalosPorDefecto();
        // The list of active indices is read from the registry's flags, so it must be extracted
        // again after the defaults are switched on.
        acceso::Herramienta().ExtraerIndicesIntervalosEntrenamientosActivos();
    }
    PrepararRespuestas();
    ElegirNivel();
}

void ExamenRapido_UI::ActivarIntervalosPorDefecto() {
    auto& resultados = acceso::Registro().IntervalosResultados;
    for (const std::int32_t i : kIntervalosPorDefecto) {
        // A default beyond the end of the results is skipped, so a shorter catalogue simply gets
        // fewer of them.
        if (i < resultados.Count()) {
            resultados[i].Activo = true;
        }
    }
}

void ExamenRapido_UI::PrepararRespuestas() {
    acceso::Campo(gridRespuestas, "gridRespuestas").GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
}

void ExamenRapido_UI::ElegirNivel() {
    AAUtil& util = acceso::Herramienta();
    AAValores::nivelActual = nivel;
    // The registry counts levels from zero: level 5 is stored as 4.
    acceso::Registro().NivelActivoId = nivel - 1;
    AAValores::actualizarMenuNiveles = true;
    util.SalvarEntrenamiento();
    IniciarNuevoEntrenamiento_UI::RearmarBotones(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                                                 acceso::Campo(buttonEscucharTest, "buttonEscucharTest"),
                                                 acceso::Campo(buttonResponderTest, "buttonResponderTest"));
    const std::string n = std::to_string(nivel);
    util.CambiarTextoATexto_UI(acceso::Campo(nivelActivo, "nivelActivo"),
                               util.DevolverTextoI(texto::kBannerNivelAntes) + n + "    ... " + n +
                                   util.DevolverTextoI(texto::kBannerNivelDespues));
    // With this flag down, the next press of the listen button builds a new exam instead of
    // replaying the last one.
    AAValores::iniciadoNuevoEntrenamiento = false;
    util.MostrarYOcultarPanel_UI(acceso::Campo(panelOcultar, "panelOcultar"),
                                 acceso::Campo(panelMostrar, "panelMostrar"));
}
