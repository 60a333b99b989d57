/*
 * Reads the interval's index from the parent cell's name at start and finds the manager that plays
 * it on a click.
 */
#include "exam/ReproducirIntervalo_UI.h"

#include "core/Acceso.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "platform/UiNode.h"

void ReproducirIntervalo_UI::Start() {
    const plat::UiNode* celda = Node().Parent();
    if (celda == nullptr) {
        throw plat::MissingError(Node().Path() + ": a play button outside its cell");
    }
    indiceIntervalo = acceso::IndiceDeNombre(*celda);
    gestionarRutinasPPScript =
        &acceso::Campo(objetoRutinasPP, "objetoRutinasPP").GetScript<GestionarRutinasPanelPersonalizar>();
    Node().Get<plat::Button>().onClick.Add([this] { ReproducirIntervalo(); });
}

void ReproducirIntervalo_UI::ReproducirIntervalo() {
    GestionarRutinasPanelPersonalizar& gestor = acceso::Campo(gestionarRutinasPPScript, "gestionarRutinasPPScript");
    // Ends the manager's running routines first, so a second click restarts the preview instead of
    // sounding over it.
    gestor.StopAllRoutines();
    gestor.ReproducirIntervalo(indiceIntervalo);
}
