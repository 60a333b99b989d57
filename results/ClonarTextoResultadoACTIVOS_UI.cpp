/*
 * Redraws the results list when the shared flag asks for it or when the view has just come back
 * into sight. Each redraw writes the two totals, then passes three nodes and the list's own node
 * to the results tool, through the call that matches the mode set by the toggle.
 */
#include "results/ClonarTextoResultadoACTIVOS_UI.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "results/AAUtilResultados.h"

void ClonarTextoResultadoACTIVOS_UI::Start() {
    AAValores::actualizarEstadisticasPorIntervalos = true;
}

void ClonarTextoResultadoACTIVOS_UI::Update() {
    // Asked before the early return and outside the condition, because it must run every frame: a
    // skipped call leaves a gap in the frame count, and the next frame would pass for a new
    // showing.
    const bool mostrada = vista_.RecienMostrada();
    if (!AAValores::actualizarEstadisticasPorIntervalos && !mostrada) {
        return;
    }
    AAValores::actualizarEstadisticasPorIntervalos = false;
    AAUtilResultados& util = acceso::Herramienta<AAUtilResultados>();
    acceso::Campo(textoTotalBien, "textoTotalBien").text = std::to_string(util.DevolverTotalEjerciciosBien());
    acceso::Campo(textoTotalMal, "textoTotalMal").text = std::to_string(util.DevolverTotalEjerciciosMal());
    plat::UiNode& id = acceso::Campo(textIdIntervalo, "textIdIntervalo");
    plat::UiNode& bien = acceso::Campo(textResultadoBIEN, "textResultadoBIEN");
    plat::UiNode& mal = acceso::Campo(textResultadoMAL, "textResultadoMAL");
    if (AAValores::cargarTodosLosResultados) {
        util.CargarResultadosTODOSIntervalos_UI(id, bien, mal, Node());
    } else {
        util.CargarResultadosACTIVOSIntervalos_UI(id, bien, mal, Node());
    }
}
