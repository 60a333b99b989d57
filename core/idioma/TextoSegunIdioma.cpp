/*
 * Rewrites its label when the language has changed or indice differs from the index last written.
 */
#include "core/idioma/TextoSegunIdioma.h"

#include "core/Acceso.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void TextoSegunIdioma::Update() {
    if (idioma_.Cambio() || escrito_ != indice) {
        Node().Get<plat::TextLabel>().text = acceso::Herramienta().DevolverTextoI(indice);
        escrito_ = indice;
    }
}
