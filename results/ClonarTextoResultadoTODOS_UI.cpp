/*
 * Has the results tool put the labels into the grid once, in Start, and from then on only asks it
 * to load the counts, when the shared flag is up or the view has just been shown.
 */
#include "results/ClonarTextoResultadoTODOS_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "results/AAUtilResultados.h"

void ClonarTextoResultadoTODOS_UI::Start() {
    acceso::Herramienta<AAUtilResultados>().CargarTextoResultadoTODOS_UI(
        acceso::Campo(textResultados, "textResultados"), Node());
    // Raised last, so that the next Update loads counts into the new grid.
    AAValores::actualizarEstadisticasPorIntervalos = true;
}

void ClonarTextoResultadoTODOS_UI::Update() {
    const bool mostrada = vista_.RecienMostrada();
    if (!AAValores::actualizarEstadisticasPorIntervalos && !mostrada) {
        return;
    }
    AAValores::actualizarEstadisticasPorIntervalos = false;
    acceso::Herramienta<AAUtilResultados>().CargarResultadosTODOSPorIntervalos_UI(Node());
}
