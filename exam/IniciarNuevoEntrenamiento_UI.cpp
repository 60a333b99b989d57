/*
 * Leaves the current exam and goes back to the listening panel with its buttons re-armed. The
 * steps that reset the message and buttons are static, so ExamenRapido_UI enters the panel in the
 * same state without an instance of this class.
 */
#include "exam/IniciarNuevoEntrenamiento_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "exam/AAUtilExamen.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "platform/UiNode.h"

void IniciarNuevoEntrenamiento_UI::Start() {
    gestionarRutinasPEScript =
        &acceso::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    Node().Get<plat::Button>().onClick.Add([this] { IniciarNuevoEntrenamiento(); });
}

void IniciarNuevoEntrenamiento_UI::IniciarNuevoEntrenamiento() {
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    // Stopped first, so that a sequence still playing can't go on sounding or change the panel
    // while it is being reset.
    acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    RearmarBotones(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                   acceso::Campo(buttonEscucharTest, "buttonEscucharTest"),
                   acceso::Campo(buttonResponderTest, "buttonResponderTest"));
    util.IniciarNuevoEntrenamiento_UI(acceso::Campo(panelOcultar, "panelOcultar"),
                                      acceso::Campo(panelMostrar, "panelMostrar"));
}

void IniciarNuevoEntrenamiento_UI::RearmarBotones(plat::UiNode& mensaje, plat::UiNode& escuchar,
                                                  plat::UiNode& responder) {
    AAUtil& util = acceso::Herramienta();
    RotuloIdioma::Escribir(mensaje, {texto::kMensajeExamenListo});
    RotuloIdioma::EscribirBoton(escuchar, {texto::kEscucharNuevo});
    // Needed because the listen button turns itself off when its limit of listens is reached.
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(responder, false);
}
