#include "exam/ResponderEntrenamiento_UI.h"

#include "exam/AccesoExamen.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "platform/UiNode.h"

void ResponderEntrenamiento_UI::Start() {
    gestionarRutinasPEScript =
        &examen::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    Node().Get<plat::Button>().onClick.Add([this] { ResponderEntrenamiento(); });
}

void ResponderEntrenamiento_UI::ResponderEntrenamiento() {
    examen::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    // The button sits two levels below the panel it leaves.
    plat::UiNode* contenedor = Node().Parent();
    panelOcultar = contenedor != nullptr ? contenedor->Parent() : nullptr;
    examen::Herramienta().MostrarYOcultarPanel_UI(examen::Campo(panelOcultar, "panelOcultar"),
                                                  examen::Campo(panelMostrar, "panelMostrar"));
    Node().SetActive(false);
}
