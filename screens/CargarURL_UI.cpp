#include "screens/CargarURL_UI.h"

#include "core/Acceso.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

void CargarURL_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { CargarURL(); });
}

void CargarURL_UI::CargarURL() {
    // The platform hands the address to the system's opener; no shell sees it.
    plat::Svc().OpenUrl(DevolverURL());
}

const std::string& CargarURL_UI::DevolverURL() const {
    const auto& idioma = acceso::Registro().IdiomaId;
    if (idioma.has_value()) {
        for (const auto& [id, direccion] : urlPorIdioma) {
            if (id == *idioma) {
                return direccion;
            }
        }
    }
    return url;
}
