#pragma once

#include <cstdint>
#include <string>

#include "core/AAUtil.h"
#include "platform/Routine.h"

namespace plat {
class UiNode;
class TextLabel;
class Button;
}  // namespace plat

// The exam's share of the toolbox: generating an exam, playing its notes, entering
// answers, checking and scoring, the listen and new-exam buttons. Defined in
// exam/AAUtil*.cpp, one file per group below.
// A caller reaches it through acceso::Herramienta<AAUtilExamen>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilExamen : public AAUtil {
public:
    // Exam generation (exam/AAUtilExamen.cpp)
    void ExtraerIndicesIntervalosEntrenamientosActivos();
    void CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    std::int32_t DevolverPrimerNotaMidi(std::int32_t distanciaNuevoIntervaloTemporal,
                                        const std::string& ordenNuevoIntervaloTemporal);
    void ObtenerPosicionesDeNotasAReproducir(plat::UiNode& notas);

    // Note playback (exam/AAUtilReproduccion.cpp)
    void ReproducirNota(std::int32_t posNota, plat::UiNode& notas);
    void DetenerNota(std::int32_t posNota, plat::UiNode& notas);
    // The gap between a melodic question's notes at tempo tiempoEntreNotas: a saved
    // tempo of 0 or less would sound it as a chord, so it never drops below the
    // shortest gap the tempo slider offers.
    static float PausaMelodica(float tiempoEntreNotas);
    plat::Routine ReproducirSecuenciaDeIntervalos(float tiempoEntreNotas, float tiempoEntreIntervalos,
                                                  plat::UiNode& notas, plat::UiNode& contadorTexto,
                                                  plat::UiNode& buttonResponderTest);
    plat::Routine ReproducirIntervalo(float tiempoEntreNotas, std::int32_t indiceIntervalo, plat::UiNode& notas);

    // Answer entry (exam/AAUtilRespuesta.cpp)
    void CargarElementosButtonResponder_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void SeleccionarButtonResponderExamen_UI(plat::Button& buttonSeleccionar);
    void SeleccionarButtonIntervaloExamen_UI(plat::Button& buttonSeleccionar);

    // Checking and scoring (exam/AAUtilComprobacion.cpp)
    bool ComprobarEntrenamiento();
    void ResetearResultadosBienYMalDeEntrenamientoActual();
    void DevolverValoresResultadosBienYMalDeEntrenamientoActual(plat::TextLabel& resultadoActualBIEN,
                                                                plat::TextLabel& resultadoActualMal);
    void RepresentarMarcaDeResultadoDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                       plat::UiNode& graficaResultadoBIEN,
                                                       plat::UiNode& graficaResultadoMAL);
    void RepresentarMarcaBienDeSolucionDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                          plat::UiNode& graficaResultadoBIEN);
    void RepresentarResultadoDeRespuestaX(plat::UiNode& entrenamientoRespondido, std::int32_t indiceDeAudicion,
                                          plat::UiNode& graficaResultado);
    void MostrarRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido);
    void MostrarMiRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido);

    // Listen and new-exam buttons (exam/AAUtilBotonesExamen.cpp)
    void CargarElementosButtonIntervalo_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre, std::int32_t nivel);
    void IniciarNuevoEntrenamiento_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
};
