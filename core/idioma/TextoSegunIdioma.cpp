#include "core/idioma/TextoSegunIdioma.h"

#include "core/Acceso.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void TextoSegunIdioma::Update() {
    auto& label = Node().Get<plat::TextLabel>();
    std::string texto = acceso::Herramienta().DevolverTextoI(indice);
    if (label.text != texto) {
        label.text = std::move(texto);
    }
}
