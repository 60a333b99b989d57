/*
 * Compares the label's text with the last one handled on each frame it runs, and announces it when
 * it differs or when the frames were not consecutive.
 */
#include "scene/AnunciarTexto.h"

#include "core/Acceso.h"
#include "platform/Accessibility.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void AnunciarTexto::Update() {
    const std::string& texto = Node().Get<plat::TextLabel>().text;
    const bool seguido = visto_ != 0 && plat::Time::Frame() == visto_ + 1;
    visto_ = plat::Time::Frame();
    if (seguido && texto == anunciado_) {
        return;
    }
    // An empty text is remembered too, so the same words are read again after the label was
    // cleared.
    anunciado_ = texto;
    if (texto.empty()) {
        return;
    }
    const std::string delante = etiqueta >= 0 ? acceso::Herramienta().DevolverTextoI(etiqueta) + ": " : "";
    plat::Accessibility::Announce(delante + texto);
}
