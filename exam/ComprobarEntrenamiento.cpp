#include "exam/ComprobarEntrenamiento.h"

#include "core/AAValores.h"
#include "exam/AccesoExamen.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "platform/UiNode.h"

namespace {
enum Estado : std::int32_t { kRespondiendo = 1, kMisRespuestas = 2, kSolucion = 3 };
}

void ComprobarEntrenamiento::Start() {
    btn = &Node().Get<plat::Button>();
    auidcScript = &examen::Campo(actualizarUIdespuesDeComprobar, "actualizarUIdespuesDeComprobar")
                       .GetScript<ActualizarUIDespuesDeComprobar_UI>();
    btn->onClick.Add([this] { ComprobarEntrenamientoX(); });
}

void ComprobarEntrenamiento::ComprobarEntrenamientoX() {
    switch (AAValores::estadoBotonComprobar) {
        case kRespondiendo:
            Comprobar();
            break;
        case kMisRespuestas:
            MostrarSolucion();
            break;
        case kSolucion:
            MostrarMisRespuestas();
            break;
        default:
            break;
    }
}

void ComprobarEntrenamiento::Comprobar() {
    AAUtil& util = examen::Herramienta();
    util.ComprobarEntrenamiento();
    AAValores::estadoBotonComprobar = kMisRespuestas;
    util.DevolverValoresResultadosBienYMalDeEntrenamientoActual(
        examen::Campo(resultadoActualBIEN, "resultadoActualBIEN"),
        examen::Campo(resultadoActualMAL, "resultadoActualMAL"));
    util.RepresentarMarcaDeResultadoDeEntrenamiento_UI(
        examen::Campo(entrenamientoRespondido, "entrenamientoRespondido"),
        examen::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"),
        examen::Campo(graficaResultadoMAL, "graficaResultadoMAL"));
    examen::Campo(auidcScript, "auidcScript").ActualizarUI_DespuesDeComprobar();
}

void ComprobarEntrenamiento::MostrarSolucion() {
    AAUtil& util = examen::Herramienta();
    plat::UiNode& preguntas = examen::Campo(entrenamientoRespondido, "entrenamientoRespondido");
    util.MostrarRespuestaEntrenamiento_UI(preguntas);
    AAValores::estadoBotonComprobar = kSolucion;
    util.RepresentarMarcaBienDeSolucionDeEntrenamiento_UI(preguntas,
                                                          examen::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"));
    examen::Campo(auidcScript, "auidcScript").ActualizarUI_Respuesta();
}

void ComprobarEntrenamiento::MostrarMisRespuestas() {
    AAUtil& util = examen::Herramienta();
    plat::UiNode& preguntas = examen::Campo(entrenamientoRespondido, "entrenamientoRespondido");
    util.MostrarMiRespuestaEntrenamiento_UI(preguntas);
    AAValores::estadoBotonComprobar = kMisRespuestas;
    util.RepresentarMarcaDeResultadoDeEntrenamiento_UI(preguntas,
                                                       examen::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"),
                                                       examen::Campo(graficaResultadoMAL, "graficaResultadoMAL"));
    examen::Campo(auidcScript, "auidcScript").ActualizarUI_MiRespuesta();
}
