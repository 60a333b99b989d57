/*
 * Compares the setting with the theme last applied on every frame, and switches only when they
 * differ.
 */
#include "scene/AplicarTema.h"

#include "core/fichero/Ajustes.h"
#include "scene/Theme.h"

void AplicarTema::OnLoad() {
    Seguir();
}

void AplicarTema::Update() {
    Seguir();
}

void AplicarTema::Seguir() {
    const bool oscuro = Ajustes::TemaOscuro();
    // The first pass applies the theme even if it equals the initial false.
    if (!aplicado_ || oscuro != oscuro_) {
        Theme::UseDark(oscuro);
        oscuro_ = oscuro;
        aplicado_ = true;
    }
}
