#include "exam/IniciarNuevoEntrenamiento_UI.h"

#include "exam/AccesoExamen.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "platform/UiNode.h"

namespace {
constexpr int kMensajeExamenListo = 123;
constexpr int kTextoEscucharNuevo = 124;
}  // namespace

void IniciarNuevoEntrenamiento_UI::Start() {
    gestionarRutinasPEScript =
        &examen::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    Node().Get<plat::Button>().onClick.Add([this] { IniciarNuevoEntrenamiento(); });
}

void IniciarNuevoEntrenamiento_UI::IniciarNuevoEntrenamiento() {
    AAUtil& util = examen::Herramienta();
    examen::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").StopAllRoutines();
    util.CambiarTextoATexto_UI(examen::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(kMensajeExamenListo));
    plat::UiNode& escuchar = examen::Campo(buttonEscucharTest, "buttonEscucharTest");
    util.CambiarTextoAButton_UI(escuchar, util.DevolverTextoI(kTextoEscucharNuevo));
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(examen::Campo(buttonResponderTest, "buttonResponderTest"), false);
    util.IniciarNuevoEntrenamiento_UI(examen::Campo(panelOcultar, "panelOcultar"),
                                      examen::Campo(panelMostrar, "panelMostrar"));
}
