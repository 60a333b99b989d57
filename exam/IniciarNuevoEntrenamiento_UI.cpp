#include "exam/IniciarNuevoEntrenamiento_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "platform/UiNode.h"

void IniciarNuevoEntrenamiento_UI::Start() {
    gestionarRutinasPEScript =
        &acceso::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    Node().Get<plat::Button>().onClick.Add([this] { IniciarNuevoEntrenamiento(); });
}

void IniciarNuevoEntrenamiento_UI::IniciarNuevoEntrenamiento() {
    AAUtil& util = acceso::Herramienta();
    acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(texto::kMensajeExamenListo));
    plat::UiNode& escuchar = acceso::Campo(buttonEscucharTest, "buttonEscucharTest");
    util.CambiarTextoAButton_UI(escuchar, util.DevolverTextoI(texto::kEscucharNuevo));
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(acceso::Campo(buttonResponderTest, "buttonResponderTest"), false);
    util.IniciarNuevoEntrenamiento_UI(acceso::Campo(panelOcultar, "panelOcultar"),
                                      acceso::Campo(panelMostrar, "panelMostrar"));
}
