/*
 * Each frame compares the rounded slider value with the stored volume and stores it only when they
 * differ.
 */
#include "scene/ElegirVolumen.h"

#include <cmath>

#include "core/fichero/Ajustes.h"
#include "platform/Slider.h"
#include "platform/UiNode.h"

// Without this, the first Update would store the slider's initial value.
void ElegirVolumen::Start() {
    Node().Get<plat::Slider>().SetValueWithoutNotify(static_cast<float>(Ajustes::Volumen()));
}

void ElegirVolumen::Update() {
    auto& slider = Node().Get<plat::Slider>();
    const auto elegido = static_cast<int>(std::lround(slider.Value()));
    if (elegido != Ajustes::Volumen()) {
        Ajustes::CambiarVolumen(elegido);
    }
}
