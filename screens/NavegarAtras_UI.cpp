#include "screens/NavegarAtras_UI.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/Services.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void NavegarAtras_UI::Start() {
    gestionarRutinasPEScript = &GestorDeRutinas(acceso::Campo(objetoRutinasPE, "objetoRutinasPE"));
    gestionarRutinasPPScript = &GestorDeRutinas(acceso::Campo(objetoRutinasPP, "objetoRutinasPP"));
    Node().Get<plat::Button>().onClick.Add([this] { NavegarAtras(); });
}

void NavegarAtras_UI::Update() {
    // While the language panel is open the back key is its own: it closes the panel.
    if (plat::Svc().KeyWentDown(plat::Key::Back) && !AAValores::esActivoPanelIdiomas) {
        NavegarAtras();
    }
}

void NavegarAtras_UI::NavegarAtras() {
    acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    acceso::Campo(gestionarRutinasPPScript, "gestionarRutinasPPScript").StopAllRoutines();
    acceso::Campo(menuNavegarTeoria, "menuNavegarTeoria").SetActive(false);
    acceso::Herramienta<AAUtilPantallas>().NavegarAtras_UI();
}

// The manager's node exists only to carry it, so its one script is the manager;
// this folder does not see the exam's classes by name.
plat::ScreenScript& NavegarAtras_UI::GestorDeRutinas(const plat::UiNode& objetoRutinas) {
    const auto& scripts = objetoRutinas.Scripts();
    if (scripts.size() != 1) {
        throw plat::MissingError(objetoRutinas.Path() + ": expected one routine manager, found " +
                                 std::to_string(scripts.size()) + " scripts");
    }
    return *scripts.front();
}
