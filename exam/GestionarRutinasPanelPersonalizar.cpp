/*
 * Plays one interval as a routine owned by this node, with a fixed gap between its notes. Starting
 * a preview doesn't stop an earlier one; DetenerRutinas does.
 */
#include "exam/GestionarRutinasPanelPersonalizar.h"

#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"

namespace {
constexpr float kTiempoEntreNotasPrevia = 1.0F;
}

void GestionarRutinasPanelPersonalizar::ReproducirIntervalo(std::int32_t indiceIntervalo) {
    StartRoutine(acceso::Herramienta<AAUtilExamen>().ReproducirIntervalo(kTiempoEntreNotasPrevia, indiceIntervalo,
                                                                         acceso::Campo(notas, "notas")));
}

void GestionarRutinasPanelPersonalizar::DetenerRutinas() {
    StopAllRoutines();
}
