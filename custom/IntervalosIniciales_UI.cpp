/*
 * Offers a starting selection while no interval is active. Update picks the visible button from
 * the record; a click sets the cell toggles, whose own listeners write the record, so a later
 * Update swaps the buttons back.
 */
#include "custom/IntervalosIniciales_UI.h"

#include <algorithm>

#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"
#include "platform/UiNode.h"

const std::vector<std::string>& IntervalosIniciales_UI::Iniciales() {
    // Compared whole with the result of IdDeIntervalo, so the blank and the arrow must match too.
    static const std::vector<std::string> ids = {"M2 \u2191", "P5 \u2191", "P8 \u2191"};
    return ids;
}

void IntervalosIniciales_UI::Start() {
    acceso::Campo(botonIniciales, "botonIniciales").Get<plat::Button>().onClick.Add([this] { Activar(); });
}

void IntervalosIniciales_UI::Update() {
    const auto& intervalos = acceso::Registro().IntervalosResultados;
    bool ninguno = true;
    // Stops at the first active interval; an empty record counts as none active.
    for (std::int32_t i = 0; i < intervalos.Count() && ninguno; ++i) {
        ninguno = !intervalos[i].Activo;
    }
    plat::UiNode& iniciales = acceso::Campo(botonIniciales, "botonIniciales");
    // Both buttons are switched only when the state changes, not on every frame.
    if (iniciales.ActiveSelf() != ninguno) {
        iniciales.SetActive(ninguno);
        acceso::Campo(botonFallos, "botonFallos").SetActive(!ninguno);
        // Shown from this frame on: its caption's own script writes it only from the next.
        if (ninguno) {
            iniciales.Child(0).Get<plat::TextLabel>().text = acceso::Herramienta().DevolverTextoI(texto::kIniciales);
        }
    }
}

void IntervalosIniciales_UI::Activar() {
    const std::vector<std::string>& ids = Iniciales();
    acceso::ParaCadaCelda(acceso::Campo(padre, "padre"), [&ids](plat::UiNode& celda) {
        const std::string id = acceso::IdDeIntervalo(acceso::IndiceDeNombre(celda));
        // Cells outside the list are switched off, so the result does not depend on the earlier
        // selection.
        celda.Child(0).Get<plat::Toggle>().SetIsOn(std::find(ids.begin(), ids.end(), id) != ids.end());
    });
    AvisoUsuario::Avisar(texto::kInicialesHecho);
}
