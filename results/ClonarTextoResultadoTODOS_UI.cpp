#include "results/ClonarTextoResultadoTODOS_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

void ClonarTextoResultadoTODOS_UI::Start() {
    acceso::Herramienta().CargarTextoResultadoTODOS_UI(acceso::Campo(textResultados, "textResultados"), Node());
    AAValores::actualizarEstadisticasPorIntervalos = true;
}

void ClonarTextoResultadoTODOS_UI::Update() {
    if (!AAValores::actualizarEstadisticasPorIntervalos) {
        return;
    }
    AAValores::actualizarEstadisticasPorIntervalos = false;
    acceso::Herramienta().CargarResultadosTODOSPorIntervalos_UI(Node());
}
