/*
 * Scores the exam on the first press of the check button and turns later presses into a switch
 * between the player's own answers and the solution. The shared AAValores::estadoBotonComprobar
 * picks the branch, and each branch sets the state for the next press. AAUtilExamen does the
 * scoring and redraws the question tiles, and auidcScript is called last to bring the panel into
 * line with the new view.
 */
#include "exam/ComprobarEntrenamiento.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "platform/UiNode.h"

namespace {
using estado_comprobar::kMisRespuestas;
using estado_comprobar::kRespondiendo;
using estado_comprobar::kSolucion;
}  // namespace

void ComprobarEntrenamiento::Start() {
    btn = &Node().Get<plat::Button>();
    // Looked up once and kept, since all three views end with a call on it; Start must have run
    // before a press is handled.
    auidcScript = &acceso::Campo(actualizarUIdespuesDeComprobar, "actualizarUIdespuesDeComprobar")
                       .GetScript<ActualizarUIDespuesDeComprobar_UI>();
    btn->onClick.Add([this] { ComprobarEntrenamientoX(); });
}

void ComprobarEntrenamiento::ComprobarEntrenamientoX() {
    // The state names what is on screen now, not what the press will show, so kMisRespuestas leads
    // to the solution. Any other value makes the press do nothing.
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
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    util.ComprobarEntrenamiento();
    // Leaving kRespondiendo keeps a second press from scoring the same exam again; NuevoExamen in
    // the listen button sets it back.
    AAValores::estadoBotonComprobar = kMisRespuestas;
    util.DevolverValoresResultadosBienYMalDeEntrenamientoActual(
        acceso::Campo(resultadoActualBIEN, "resultadoActualBIEN"),
        acceso::Campo(resultadoActualMAL, "resultadoActualMAL"));
    util.RepresentarMarcaDeResultadoDeEntrenamiento_UI(
        acceso::Campo(entrenamientoRespondido, "entrenamientoRespondido"),
        acceso::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"),
        acceso::Campo(graficaResultadoMAL, "graficaResultadoMAL"));
    acceso::Campo(auidcScript, "auidcScript").ActualizarUI_DespuesDeComprobar();
}

void ComprobarEntrenamiento::MostrarSolucion() {
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    plat::UiNode& preguntas = acceso::Campo(entrenamientoRespondido, "entrenamientoRespondido");
    util.MostrarRespuestaEntrenamiento_UI(preguntas);
    AAValores::estadoBotonComprobar = kSolucion;
    // graficaSolucion may stay null: the right-answer mark then stands in for it.
    util.RepresentarMarcaBienDeSolucionDeEntrenamiento_UI(
        preguntas,
        graficaSolucion != nullptr ? *graficaSolucion : acceso::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"));
    acceso::Campo(auidcScript, "auidcScript").ActualizarUI_Respuesta();
}

void ComprobarEntrenamiento::MostrarMisRespuestas() {
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    plat::UiNode& preguntas = acceso::Campo(entrenamientoRespondido, "entrenamientoRespondido");
    util.MostrarMiRespuestaEntrenamiento_UI(preguntas);
    AAValores::estadoBotonComprobar = kMisRespuestas;
    util.RepresentarMarcaDeResultadoDeEntrenamiento_UI(preguntas,
                                                       acceso::Campo(graficaResultadoBIEN, "graficaResultadoBIEN"),
                                                       acceso::Campo(graficaResultadoMAL, "graficaResultadoMAL"));
    acceso::Campo(auidcScript, "auidcScript").ActualizarUI_MiRespuesta();
}
