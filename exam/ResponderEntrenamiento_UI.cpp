/*
 * Ends the listening panel's playback and swaps that panel for the answer panel on a click. Start
 * has to run first, since it finds the manager that the click stops.
 */
#include "exam/ResponderEntrenamiento_UI.h"

#include "core/Acceso.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void ResponderEntrenamiento_UI::Start() {
    gestionarRutinasPEScript =
        &acceso::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    Node().Get<plat::Button>().onClick.Add([this] { ResponderEntrenamiento(); });
}

void ResponderEntrenamiento_UI::ResponderEntrenamiento() {
    acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    // The button sits two levels below the panel it leaves.
    plat::UiNode* contenedor = Node().Parent();
    // Worked out again on each click, replacing any value set from outside.
    panelOcultar = contenedor != nullptr ? contenedor->Parent() : nullptr;
    acceso::Herramienta<AAUtilPantallas>().MostrarYOcultarPanel_UI(acceso::Campo(panelOcultar, "panelOcultar"),
                                                                   acceso::Campo(panelMostrar, "panelMostrar"));
    // The button switches itself off, so other code must activate it before its next use.
    Node().SetActive(false);
}
