#include "levels/ClonarElemento_UI.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

void ClonarElemento_UI::Start() {
    acceso::Herramienta().CargarElementosButtonNivel_UI(acceso::Campo(elementoAClonar, "elementoAClonar"), Node());
    AAValores::actualizarEstadisticasPorNivel = true;
    AAValores::actualizarMenuNiveles = true;
}

void ClonarElemento_UI::Update() {
    AAUtil& util = acceso::Herramienta();
    if (AAValores::actualizarEstadisticasPorNivel) {
        AAValores::actualizarEstadisticasPorNivel = false;
        acceso::Campo(textoTotalBien, "textoTotalBien").text = std::to_string(util.DevolverTotalEjerciciosBien());
        acceso::Campo(textoTotalMal, "textoTotalMal").text = std::to_string(util.DevolverTotalEjerciciosMal());
        util.CargarResultadosPorNiveles_UI(Node());
    }
    if (AAValores::actualizarMenuNiveles) {
        AAValores::actualizarMenuNiveles = false;
        util.RepresentarNivelActivo_UI(Node(), nivelActivoColor, nivelNoActivoColor);
    }
}
