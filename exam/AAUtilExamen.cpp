// Exam generation: the active intervals, the question sequence, first notes and note positions.
#include "exam/AAUtilExamen.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisosExamen.h"
#include "exam/InstrumentosExamen.h"
#include "platform/AudioPlayer.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

// Collects the positions in IntervalosResultados whose Activo flag is set, in ascending order:
// flags set at 0, 3 and 7 give {0, 3, 7}. These positions also serve as catalogue indices and as
// the keys under which ComprobarEntrenamiento counts results. Run it before
// CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento, which draws from this list.
void AAUtilExamen::ExtraerIndicesIntervalosEntrenamientosActivos() {
    AAValores::indicesIntervalosActivos.clear();
    const auto& resultados = acceso::Registro().IntervalosResultados;
    for (std::int32_t i = 0; i < resultados.Count(); ++i) {
        if (resultados[i].Activo) {
            AAValores::indicesIntervalosActivos.push_back(i);
        }
    }
}

// Questions and blank answers are pushed in pairs, so one index means the same question in both
// lists. The note positions are only emptied here; ObtenerPosicionesDeNotasAReproducir has to fill
// them afterwards.
void AAUtilExamen::CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento() {
    AAValores::intervalosExamen.clear();
    AAValores::intervalosRespuesta.clear();
    AAValores::posicionesNotasAReproducir.clear();
    const auto& activos = AAValores::indicesIntervalosActivos;
    // With nothing switched on there is nothing to ask: an exam without questions
    // rather than a draw from an empty range.
    const std::int32_t preguntas = activos.empty() ? 0 : AAValores::nivelActual;
    for (std::int32_t n = 0; n < preguntas; ++n) {
        // The upper bound of Range is exclusive, so k is a valid place in the active list, not yet
        // an interval index: with {0, 3, 7}, k = 1 asks interval 3. Each draw is independent, so
        // an interval can come up more than once.
        const int k = plat::Svc().Rng().Range(0, static_cast<int>(activos.size()));
        IntervaloExamen pregunta;
        pregunta.IndiceIntervaloActivo = activos[static_cast<std::size_t>(k)];
        const Intervalo& intervalo = acceso::IntervaloDelCatalogo(pregunta.IndiceIntervaloActivo);
        pregunta.MidiPrimerNota = DevolverPrimerNotaMidi(intervalo.Distancia, intervalo.Orden.value_or(""));
        AAValores::intervalosExamen.push_back(pregunta);
        // -1 stands for no answer. It equals no asked index, so a question left blank is counted
        // as wrong.
        AAValores::intervalosRespuesta.push_back(IntervaloRespuesta{-1, false});
    }
    AAValores::iniciadoNuevoEntrenamiento = true;
    AvisosExamen::Generado();
}

// Draws first notes until the second also lies in range. With a range of 40 to 80 and an ascending
// distance of 12, a draw of 70 would need 82 and is thrown away, while 68 reaches 80 and is kept.
std::int32_t AAUtilExamen::DevolverPrimerNotaMidi(std::int32_t distanciaNuevoIntervaloTemporal,
                                                  const std::string& ordenNuevoIntervaloTemporal) {
    const std::int32_t minimo = AAValores::midiMinimo;
    const std::int32_t maximo = AAValores::midiMaximo;
    // The rejection loop below ends only if some first note keeps both notes in range;
    // a catalogue entry wider than the range would otherwise hang the app.
    const std::int64_t ancho = std::abs(static_cast<std::int64_t>(distanciaNuevoIntervaloTemporal));
    // A distance equal to the width still passes: from 40 to 80, an ascending 40 leaves 40 as the
    // one possible first note, and 41 throws. The 64-bit arithmetic keeps the absolute value and
    // the subtraction from overflowing.
    if (maximo < minimo || ancho > static_cast<std::int64_t>(maximo) - minimo) {
        throw std::out_of_range("no first note keeps an interval of " +
                                std::to_string(distanciaNuevoIntervaloTemporal) + " semitones in range");
    }
    const bool haciaArriba =
        ordenNuevoIntervaloTemporal == acceso::kAscendente || ordenNuevoIntervaloTemporal == acceso::kArmonico;
    while (true) {
        const std::int32_t primera = plat::Svc().Rng().Range(minimo, maximo + 1);
        const std::int32_t segunda =
            haciaArriba ? primera + distanciaNuevoIntervaloTemporal : primera - distanciaNuevoIntervaloTemporal;
        if (segunda >= minimo && segunda <= maximo) {
            return primera;
        }
    }
}

// Appends two entries per question, so question q has its notes at 2q and 2q + 1, the layout
// playback steps through. It does not clear the list first, so it should run once per generated
// sequence.
void AAUtilExamen::ObtenerPosicionesDeNotasAReproducir(plat::UiNode& notas) {
    for (const IntervaloExamen& pregunta : AAValores::intervalosExamen) {
        const Intervalo& intervalo = acceso::IntervaloDelCatalogo(pregunta.IndiceIntervaloActivo);
        const std::int32_t segunda = acceso::TieneOrden(intervalo, acceso::kDescendente)
                                         ? pregunta.MidiPrimerNota - intervalo.Distancia
                                         : pregunta.MidiPrimerNota + intervalo.Distancia;
        for (const std::int32_t midi : {pregunta.MidiPrimerNota, segunda}) {
            // Players are looked up by name, the MIDI number as text, but stored by sibling index,
            // because playback fetches them by position.
            const plat::UiNode* jugador = notas.FindChild(std::to_string(midi));
            if (jugador == nullptr) {
                throw plat::MissingError(notas.Path() + ": no note player " + std::to_string(midi));
            }
            AAValores::posicionesNotasAReproducir.push_back(jugador->SiblingIndex());
        }
    }
    InstrumentosExamen::Sortear(AAValores::intervalosExamen.size());
    // The first question's samples are ready before Listen is pressed, so its first note is not held up.
    if (AAValores::posicionesNotasAReproducir.size() >= 2) {
        InstrumentosExamen::Preparar(
            0, {acceso::HijoEn(notas, AAValores::posicionesNotasAReproducir[0]).Get<plat::AudioPlayer>().clip,
                acceso::HijoEn(notas, AAValores::posicionesNotasAReproducir[1]).Get<plat::AudioPlayer>().clip});
    }
}
