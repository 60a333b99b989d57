/*
 * Keeps its label empty for as long as AAValores::iniciadoNuevoEntrenamiento is false, writing
 * only when there is text.
 */
#include "exam/LimpiarContadorAlArmar.h"

#include "core/AAValores.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void LimpiarContadorAlArmar::Update() {
    if (AAValores::iniciadoNuevoEntrenamiento) {
        return;
    }
    auto& label = Node().Get<plat::TextLabel>();
    if (!label.text.empty()) {
        label.text.clear();
    }
}
