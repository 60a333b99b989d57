/*
 * Has one catalogue example drawn on the script's own node, by handing its index and the two note
 * templates to the shared staff tool.
 */
#include "staff/CargarEjemploX.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "staff/AAUtilPentagrama.h"

void CargarEjemploX::Start() {
    if (!AAValores::ejemploColeccion || !AAValores::ejemploColeccion->Ejemplos) {
        return;
    }
    // An example the catalogue or the pens do not have leaves this staff empty.
    const auto numero = static_cast<std::size_t>(posEjemploActivo);
    // The number must fall inside both lists, which are separate and may differ in length.
    if (posEjemploActivo < 0 || numero >= AAValores::ejemploColeccion->Ejemplos->size() ||
        numero >= AAValores::ultimasPosicionesEnX.size()) {
        return;
    }
    acceso::Herramienta<AAUtilPentagrama>().CargarEjemploX(posEjemploActivo, Node(), acceso::Campo(redonda, "redonda"),
                                                           acceso::Campo(lineaAdicional, "lineaAdicional"),
                                                           posInicialEnX);
}
