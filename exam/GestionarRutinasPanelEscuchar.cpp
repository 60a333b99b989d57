/*
 * Plays the exam sequence as a routine on this node. The gap between notes is worked out afresh at
 * each playback, so a changed Tiempo takes effect on the next listen.
 */
#include "exam/GestionarRutinasPanelEscuchar.h"

#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"

namespace {
constexpr float kTiempoEntreIntervalos = 2.0F;
}

void GestionarRutinasPanelEscuchar::Start() {
    tiempoEntreNotas = 1.0F;
    valorConstante = 0.1F;
}

void GestionarRutinasPanelEscuchar::ReproducirSecuenciaIntervalosExamen() {
    // With the factor of 0.1, a Tiempo of 5 gives a gap of 0.5.
    const float gap = static_cast<float>(acceso::Registro().Tiempo) * valorConstante;
    tiempoEntreNotas = gap;
    StartRoutine(acceso::Herramienta<AAUtilExamen>().ReproducirSecuenciaDeIntervalos(
        gap, kTiempoEntreIntervalos, acceso::Campo(notas, "notas"), acceso::Campo(contadorTexto, "contadorTexto"),
        acceso::Campo(buttonResponderTest, "buttonResponderTest")));
}

void GestionarRutinasPanelEscuchar::DetenerRutinas() {
    StopAllRoutines();
}
