/*
 * Runs the listen button: the first press builds and plays an exam, later presses replay it, and
 * once VecesRepetir listens are used the next press shows the limit message and turns the button
 * off. AAValores::iniciadoNuevoEntrenamiento decides between a new exam and a replay, and
 * contadorRepeticiones counts the listens. Playback runs on the panel's routine manager, which is
 * stopped at every press so that two sequences never overlap.
 */
#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "exam/AAUtilExamen.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "platform/UiNode.h"

void CrearNuevoExamenIntervaloEntrenamiento::Start() {
    ruidcScript = &acceso::Campo(reiniciarUIdespuesDeComprobar, "reiniciarUIdespuesDeComprobar")
                       .GetScript<ReiniciarUIDespuesDeComprobar_UI>();
    gestionarRutinasPEScript =
        &acceso::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { CrearNuevoExamen(); });
}

void CrearNuevoExamenIntervaloEntrenamiento::CrearNuevoExamen() {
    GestionarRutinasPanelEscuchar& gestor = acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript");
    gestor.StopAllRoutines();
    if (!AAValores::iniciadoNuevoEntrenamiento) {
        NuevoExamen();
    } else if (contadorRepeticiones == acceso::Registro().VecesRepetir) {
        // With VecesRepetir at 3, the first press sets the count to 1, two replays bring it to 3,
        // and the fourth press lands here without playing anything.
        MostrarLimite();
    } else {
        gestor.ReproducirSecuenciaIntervalosExamen();
        ++contadorRepeticiones;
        MostrarContador();
    }
}

void CrearNuevoExamenIntervaloEntrenamiento::NuevoExamen() {
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    // Starts at 1, not 0, because the playback at the end of this method is itself the first
    // listen.
    contadorRepeticiones = 1;
    MostrarContador();
    acceso::Campo(glgIntervalo, "glgIntervalo").GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
    // Only an exam that was checked leaves another state behind, so only then is the panel reset.
    // Going back to kRespondiendo lets the check button score the new exam.
    if (AAValores::estadoBotonComprobar != estado_comprobar::kRespondiendo) {
        acceso::Campo(ruidcScript, "ruidcScript").ReiniciarUI();
        AAValores::estadoBotonComprobar = estado_comprobar::kRespondiendo;
    }
    // The order matters: the interval sequence has to exist before its note positions are worked
    // out, and both before playback starts.
    util.CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    util.ObtenerPosicionesDeNotasAReproducir(acceso::Campo(notas, "notas"));
    acceso::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").ReproducirSecuenciaIntervalosExamen();
}

void CrearNuevoExamenIntervaloEntrenamiento::MostrarLimite() {
    AAUtil& util = acceso::Herramienta();
    RotuloIdioma::Escribir(
        acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
        {texto::kMensajeLimite, RotuloIdioma::TrasEspacio(std::to_string(acceso::Registro().VecesRepetir))});
    RotuloIdioma::EscribirBoton(Node(), {texto::kEscucharNuevo});
    // The button stays off until IniciarNuevoEntrenamiento_UI::RearmarBotones turns it on again.
    util.ActivarDesactivarTransform_UI(Node(), false);
    contadorRepeticiones = 0;
}

void CrearNuevoExamenIntervaloEntrenamiento::MostrarContador() {
    RotuloIdioma::EscribirBoton(Node(),
                                {texto::kEscuchando, " ( " + std::to_string(contadorRepeticiones) + " / " +
                                                         std::to_string(acceso::Registro().VecesRepetir) + " )"});
}
