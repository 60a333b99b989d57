/*
 * Start fills the container and raises both refresh flags, so the first Update draws everything.
 * After that Update works just when a flag is up, such as the one ActivarNivel raises on a press.
 * The flags are shared values, and the Update that serves one clears it.
 */
#include "levels/ClonarElemento_UI.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "levels/AAUtilNiveles.h"
#include "platform/UiNode.h"
#include "results/AAUtilResultados.h"

void ClonarElemento_UI::Start() {
    // The buttons must exist before any redraw, which looks up one child per level.
    acceso::Herramienta<AAUtilNiveles>().CargarElementosButtonNivel_UI(
        acceso::Campo(elementoAClonar, "elementoAClonar"), Node());
    AAValores::actualizarEstadisticasPorNivel = true;
    AAValores::actualizarMenuNiveles = true;
}

void ClonarElemento_UI::Update() {
    AAUtilNiveles& util = acceso::Herramienta<AAUtilNiveles>();
    if (AAValores::actualizarEstadisticasPorNivel) {
        AAValores::actualizarEstadisticasPorNivel = false;
        AAUtilResultados& resultados = acceso::Herramienta<AAUtilResultados>();
        acceso::Campo(textoTotalBien, "textoTotalBien").text = std::to_string(resultados.DevolverTotalEjerciciosBien());
        acceso::Campo(textoTotalMal, "textoTotalMal").text = std::to_string(resultados.DevolverTotalEjerciciosMal());
        util.CargarResultadosPorNiveles_UI(Node());
    }
    if (AAValores::actualizarMenuNiveles) {
        AAValores::actualizarMenuNiveles = false;
        util.RepresentarNivelActivo_UI(Node(), nivelActivoColor, nivelNoActivoColor);
    }
}
