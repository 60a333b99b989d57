/*
 * Adds a click listener that calls DestacarAyuda::Pedir while the current answer index is
 * negative.
 */
#include "exam/SenalarSinRespuesta.h"

#include "core/AAValores.h"
#include "exam/DestacarAyuda.h"
#include "platform/Button.h"
#include "platform/UiNode.h"

void SenalarSinRespuesta::Start() {
    Node().Get<plat::Button>().onClick.Add([] {
        if (AAValores::indiceIntervaloRespuestaActual < 0) {
            DestacarAyuda::Pedir();
        }
    });
}
