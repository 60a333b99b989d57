#include "history/TextoHistorial_UI.h"

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace historial {

void TextoHistorial_UI::Update() {
    if (!AAValores::idiomaActual) {
        return;
    }
    // A new language is a new record: its id or its address changes.
    const std::string id = AAValores::idiomaActual->IdIdioma.value_or("");
    const void* textos = AAValores::idiomaActual.get();
    if (id == idiomaVisto_ && textos == textosVistos_) {
        return;
    }
    Node().Get<plat::TextLabel>().text = acceso::Herramienta().DevolverTextoI(texto);
    idiomaVisto_ = id;
    textosVistos_ = textos;
}

}  // namespace historial
