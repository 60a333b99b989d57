// Checking and scoring: counting an exam once, its marks and its labels.
#include <algorithm>
#include <limits>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisosExamen.h"
#include "exam/AAUtilExamen.h"
#include "platform/UiNode.h"

namespace {
constexpr const char* kSinRespuesta = "-";

// The questions of the exam held. Generation makes nivelActual of them; with no
// active interval it makes none, and nothing past the lists is ever read.
std::int32_t PreguntasDelExamen() {
    return static_cast<std::int32_t>(
        std::min(AAValores::intervalosExamen.size(), AAValores::intervalosRespuesta.size()));
}

// A counter at the largest 32-bit value stays there instead of wrapping to a
// negative count; one read negative from a file counts on from where it is.
void Sumar(std::int32_t& contador) {
    if (contador < std::numeric_limits<std::int32_t>::max()) {
        ++contador;
    }
}

void Contar(std::int32_t& bien, std::int32_t& mal, bool correcta) {
    Sumar(correcta ? bien : mal);
}
}  // namespace

bool AAUtilExamen::ComprobarEntrenamiento() {
    ResetearResultadosBienYMalDeEntrenamientoActual();
    IntervalosEntrenamiento& registro = acceso::Registro();
    // Kept to undo the counting if it cannot be saved: the check stays unmade, and
    // the next press counts the exam once, not twice.
    const auto nivelesAntes = registro.NivelesResultados;
    const auto intervalosAntes = registro.IntervalosResultados;
    const std::int32_t n = PreguntasDelExamen();
    std::int32_t mal = 0;
    try {
        for (std::int32_t k = 0; k < n; ++k) {
            const auto pos = static_cast<std::size_t>(k);
            IntervaloRespuesta& respuesta = AAValores::intervalosRespuesta[pos];
            const IntervaloExamen& pregunta = AAValores::intervalosExamen[pos];
            const bool correcta = respuesta.IndiceIntervaloActivo == pregunta.IndiceIntervaloActivo;
            respuesta.RespuestaBien = correcta;
            NivelResultado& nivel = registro.NivelesResultados[AAValores::nivelActual - 1];
            Contar(nivel.EjerciciosBien, nivel.EjerciciosMal, correcta);
            // The asked interval is charged, never the one given as answer.
            IntervaloResultado& intervalo = registro.IntervalosResultados[pregunta.IndiceIntervaloActivo];
            Contar(intervalo.EjerciciosBien, intervalo.EjerciciosMal, correcta);
            if (!correcta) {
                ++mal;
            }
        }
        AAValores::resultadoActualBIEN = n - mal;
        AAValores::resultadoActualMAL = mal;
        // The history notes the exam first, so a kill during the save loses it from neither.
        AvisosExamen::Guardando();
        SalvarEntrenamiento();
    } catch (...) {
        registro.NivelesResultados = nivelesAntes;
        registro.IntervalosResultados = intervalosAntes;
        ResetearResultadosBienYMalDeEntrenamientoActual();
        throw;
    }
    AAValores::actualizarEstadisticasPorNivel = true;
    AAValores::actualizarEstadisticasPorIntervalos = true;
    // Counted and saved: the exam history may now keep it (it never throws back here).
    AvisosExamen::Comprobado();
    return mal == 0;
}

void AAUtilExamen::ResetearResultadosBienYMalDeEntrenamientoActual() {
    AAValores::resultadoActualBIEN = 0;
    AAValores::resultadoActualMAL = 0;
}

void AAUtilExamen::DevolverValoresResultadosBienYMalDeEntrenamientoActual(plat::TextLabel& resultadoActualBIEN,
                                                                          plat::TextLabel& resultadoActualMal) {
    resultadoActualBIEN.text = std::to_string(AAValores::resultadoActualBIEN);
    resultadoActualMal.text = std::to_string(AAValores::resultadoActualMAL);
}

void AAUtilExamen::RepresentarMarcaDeResultadoDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                                 plat::UiNode& graficaResultadoBIEN,
                                                                 plat::UiNode& graficaResultadoMAL) {
    const std::int32_t n = PreguntasDelExamen();
    for (std::int32_t k = 0; k < n; ++k) {
        const bool bien = AAValores::intervalosRespuesta[static_cast<std::size_t>(k)].RespuestaBien;
        RepresentarResultadoDeRespuestaX(entrenamientoRespondido, k, bien ? graficaResultadoBIEN : graficaResultadoMAL);
    }
}

void AAUtilExamen::RepresentarMarcaBienDeSolucionDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                                    plat::UiNode& graficaResultadoBIEN) {
    const std::int32_t n = PreguntasDelExamen();
    for (std::int32_t k = 0; k < n; ++k) {
        RepresentarResultadoDeRespuestaX(entrenamientoRespondido, k, graficaResultadoBIEN);
    }
}

void AAUtilExamen::RepresentarResultadoDeRespuestaX(plat::UiNode& entrenamientoRespondido,
                                                    std::int32_t indiceDeAudicion, plat::UiNode& graficaResultado) {
    plat::UiNode& boton = acceso::HijoEn(entrenamientoRespondido, indiceDeAudicion);
    if (boton.ChildCount() > 1) {
        boton.Child(1).Destroy();
    }
    graficaResultado.CloneInto(boton);
}

void AAUtilExamen::MostrarRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido) {
    const std::int32_t n = PreguntasDelExamen();
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t asked = AAValores::intervalosExamen[static_cast<std::size_t>(k)].IndiceIntervaloActivo;
        CambiarTextoAButton_UI(acceso::HijoEn(entrenamientoRespondido, k), acceso::IdDeIntervalo(asked));
    }
}

void AAUtilExamen::MostrarMiRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido) {
    const std::int32_t n = PreguntasDelExamen();
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t dada = AAValores::intervalosRespuesta[static_cast<std::size_t>(k)].IndiceIntervaloActivo;
        CambiarTextoAButton_UI(acceso::HijoEn(entrenamientoRespondido, k),
                               dada == -1 ? std::string(kSinRespuesta) : acceso::IdDeIntervalo(dada));
    }
}
