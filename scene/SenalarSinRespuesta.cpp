/*
 * Adds a click listener to its button that calls DestacarAyuda::Pedir while no answer is chosen,
 * which a negative index means.
 */
#include "scene/SenalarSinRespuesta.h"

#include "core/AAValores.h"
#include "platform/Button.h"
#include "platform/UiNode.h"
#include "scene/DestacarAyuda.h"

void SenalarSinRespuesta::Start() {
    Node().Get<plat::Button>().onClick.Add([] {
        if (AAValores::indiceIntervaloRespuestaActual < 0) {
            DestacarAyuda::Pedir();
        }
    });
}
