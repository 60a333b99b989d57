/*
 * Copies the tempo slider's value, cut to a whole number, into the record on each change and
 * redraws its label. The label is computed from the slider, not the record, through the same
 * truncation.
 */
#include "custom/SliderTiempo_UI.h"

#include <string>

#include "core/Acceso.h"
#include "core/Textos.h"
#include "custom/ValorDeSlider.h"
#include "platform/UiNode.h"

void SliderTiempo_UI::Start() {
    tiempoSlider = &Node().Get<plat::Slider>();
    tiempoSlider->onValueChanged.Add([this](float /*valor*/) { ValueChangeCheck(); });
    // Shows the starting value without waiting for a change.
    GestionarValorDeSlider_UI();
}

void SliderTiempo_UI::ValueChangeCheck() {
    acceso::Registro().Tiempo = slider::Truncar(acceso::Campo(tiempoSlider, "tiempoSlider").Value());
    GestionarValorDeSlider_UI();
}

void SliderTiempo_UI::GestionarValorDeSlider_UI() {
    AAUtil& util = acceso::Herramienta();
    const std::int32_t valor = slider::Truncar(acceso::Campo(tiempoSlider, "tiempoSlider").Value());
    util.CambiarTextoATexto_UI(acceso::Campo(tiempo, "tiempo"),
                               util.DevolverTextoI(texto::kEtiquetaTiempo) + std::to_string(valor));
}
