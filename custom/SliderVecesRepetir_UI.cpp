/*
 * Keeps the record's repetitions and their label in step with the slider, and redraws this label
 * and the tempo's when a shared flag asks for it. Start has to find the tempo script before Update
 * can serve that flag.
 */
#include "custom/SliderVecesRepetir_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "custom/SliderTiempo_UI.h"
#include "custom/ValorDeSlider.h"
#include "platform/UiNode.h"

void SliderVecesRepetir_UI::Start() {
    vecesRepetirSlider = &Node().Get<plat::Slider>();
    vecesRepetirSlider->onValueChanged.Add([this](float /*valor*/) { ValueChangeCheck(); });
    GestionarValorDeSlider_UI();
    stScript = &acceso::Campo(sliderTiempo, "sliderTiempo").GetScript<SliderTiempo_UI>();
}

void SliderVecesRepetir_UI::Update() {
    if (!AAValores::actualizarTextosDinamicosEnPanelPersonalizar) {
        return;
    }
    // Lowered before the redraw, so one request gives one rewrite instead of one per frame.
    AAValores::actualizarTextosDinamicosEnPanelPersonalizar = false;
    GestionarValorDeSlider_UI();
    acceso::Campo(stScript, "stScript").GestionarValorDeSlider_UI();
}

void SliderVecesRepetir_UI::ValueChangeCheck() {
    acceso::Registro().VecesRepetir = slider::Truncar(acceso::Campo(vecesRepetirSlider, "vecesRepetirSlider").Value());
    GestionarValorDeSlider_UI();
}

void SliderVecesRepetir_UI::GestionarValorDeSlider_UI() {
    AAUtil& util = acceso::Herramienta();
    // Read as a float, without the truncation the record's value gets; 3.0 shows as 3.
    const float valor = acceso::Campo(vecesRepetirSlider, "vecesRepetirSlider").Value();
    util.CambiarTextoATexto_UI(acceso::Campo(vecesRepetir, "vecesRepetir"),
                               util.DevolverTextoI(texto::kEtiquetaRepeticiones) + slider::Decimal(valor));
}
