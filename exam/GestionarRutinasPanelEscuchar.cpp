#include "exam/GestionarRutinasPanelEscuchar.h"

#include "exam/AccesoExamen.h"

namespace {
constexpr float kTiempoEntreIntervalos = 2.0F;
}

void GestionarRutinasPanelEscuchar::Start() {
    tiempoEntreNotas = 1.0F;
    valorConstante = 0.1F;
}

void GestionarRutinasPanelEscuchar::ReproducirSecuenciaIntervalosExamen() {
    const float gap = static_cast<float>(examen::Registro().Tiempo) * valorConstante;
    tiempoEntreNotas = gap;
    StartRoutine(examen::Herramienta().ReproducirSecuenciaDeIntervalos(
        gap, kTiempoEntreIntervalos, examen::Campo(notas, "notas"), examen::Campo(contadorTexto, "contadorTexto"),
        examen::Campo(buttonResponderTest, "buttonResponderTest")));
}

void GestionarRutinasPanelEscuchar::DetenerRutinas() {
    StopAllRoutines();
}
