#include "exam/GestionarRutinasPanelPersonalizar.h"

#include "exam/AccesoExamen.h"

namespace {
constexpr float kTiempoEntreNotasPrevia = 1.0F;
}

void GestionarRutinasPanelPersonalizar::ReproducirIntervalo(std::int32_t indiceIntervalo) {
    StartRoutine(examen::Herramienta().ReproducirIntervalo(kTiempoEntreNotasPrevia, indiceIntervalo,
                                                           examen::Campo(notas, "notas")));
}

void GestionarRutinasPanelPersonalizar::DetenerRutinas() {
    StopAllRoutines();
}
