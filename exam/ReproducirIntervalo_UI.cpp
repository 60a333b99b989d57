#include "exam/ReproducirIntervalo_UI.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "core/Acceso.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "platform/UiNode.h"

namespace {
// The whole name must be a decimal number; anything else is an authoring error.
std::int32_t IndiceDeNombre(const std::string& nombre) {
    std::int32_t valor = 0;
    const char* fin = nombre.data() + nombre.size();
    const auto [ptr, ec] = std::from_chars(nombre.data(), fin, valor);
    if (ec != std::errc() || ptr != fin || nombre.empty()) {
        throw std::invalid_argument("cell name \"" + nombre + "\" is not an interval index");
    }
    return valor;
}
}  // namespace

void ReproducirIntervalo_UI::Start() {
    const plat::UiNode* celda = Node().Parent();
    if (celda == nullptr) {
        throw plat::MissingError(Node().Path() + ": a play button outside its cell");
    }
    indiceIntervalo = IndiceDeNombre(celda->Name());
    gestionarRutinasPPScript =
        &acceso::Campo(objetoRutinasPP, "objetoRutinasPP").GetScript<GestionarRutinasPanelPersonalizar>();
    Node().Get<plat::Button>().onClick.Add([this] { ReproducirIntervalo(); });
}

void ReproducirIntervalo_UI::ReproducirIntervalo() {
    GestionarRutinasPanelPersonalizar& gestor = acceso::Campo(gestionarRutinasPPScript, "gestionarRutinasPPScript");
    gestor.StopAllRoutines();
    gestor.ReproducirIntervalo(indiceIntervalo);
}
