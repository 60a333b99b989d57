/*
 * Rebuilds the score from the shared right and wrong totals on every update and assigns it only
 * when changed; before any answer counts it reads "0 / 0".
 */
#include "exam/MostrarPuntuacion.h"

#include <string>

#include "core/AAValores.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void MostrarPuntuacion::Update() {
    const std::int32_t preguntas = AAValores::resultadoActualBIEN + AAValores::resultadoActualMAL;
    std::string texto = std::to_string(AAValores::resultadoActualBIEN) + " / " + std::to_string(preguntas);
    auto& label = Node().Get<plat::TextLabel>();
    if (label.text != texto) {
        label.text = std::move(texto);
    }
}
