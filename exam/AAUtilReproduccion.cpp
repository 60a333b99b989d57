// Note playback: single notes, the exam sequence and the single-interval preview.
#include <algorithm>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "exam/AAUtilExamen.h"
#include "exam/InstrumentosExamen.h"
#include "platform/UiNode.h"

namespace {
constexpr float kPausaMelodicaMinima = 0.1F;

const plat::AudioPlayer& Jugador(std::int32_t posNota, const plat::UiNode& notas) {
    return acceso::HijoEn(notas, posNota).Get<plat::AudioPlayer>();
}

std::int32_t PosicionAReproducir(std::size_t i) {
    return AAValores::posicionesNotasAReproducir.at(i);
}

// Loads question q's two samples ahead of its first note, so that a new instrument
// never holds a note up.
void PrepararPregunta(std::size_t q, const plat::UiNode& notas) {
    if (2 * q + 1 >= AAValores::posicionesNotasAReproducir.size()) {
        return;
    }
    InstrumentosExamen::Preparar(
        q, {Jugador(PosicionAReproducir(2 * q), notas).clip, Jugador(PosicionAReproducir(2 * q + 1), notas).clip});
}
}  // namespace

void AAUtilExamen::ReproducirNota(std::int32_t posNota, plat::UiNode& notas) {
    Jugador(posNota, notas).Play();
}

void AAUtilExamen::DetenerNota(std::int32_t posNota, plat::UiNode& notas) {
    const plat::AudioPlayer& jugador = Jugador(posNota, notas);
    if (jugador.IsPlaying()) {
        jugador.Stop();
    }
}

float AAUtilExamen::PausaMelodica(float tiempoEntreNotas) {
    return std::max(tiempoEntreNotas, kPausaMelodicaMinima);
}

plat::Routine AAUtilExamen::ReproducirSecuenciaDeIntervalos(float tiempoEntreNotas, float tiempoEntreIntervalos,
                                                            plat::UiNode& notas, plat::UiNode& contadorTexto,
                                                            plat::UiNode& buttonResponderTest) {
    if (!buttonResponderTest.ActiveSelf()) {
        buttonResponderTest.SetActive(true);
    }
    const float gapBase = PausaMelodica(tiempoEntreNotas);
    PrepararPregunta(0, notas);
    // The lists are read afresh at every step: the listen button stops this routine
    // before it replaces them, so they never change under a running sequence.
    for (std::size_t i = 0; i < AAValores::posicionesNotasAReproducir.size(); i += 2) {
        const std::size_t q = i / 2;
        const Intervalo& intervalo =
            acceso::IntervaloDelCatalogo(AAValores::intervalosExamen.at(q).IndiceIntervaloActivo);
        const float gap = acceso::TieneOrden(intervalo, acceso::kArmonico) ? 0.0F : gapBase;
        RotuloIdioma::Escribir(contadorTexto,
                               {texto::kContadorPregunta, RotuloIdioma::TrasEspacio(std::to_string(q + 1))});
        InstrumentosExamen::SonarPregunta(q);
        ReproducirNota(PosicionAReproducir(i), notas);
        // The two notes of a harmonic question sound together: waiting for the next
        // frame would roll them a frame apart and push every later question off time.
        if (gap > 0) {
            co_await plat::WaitSeconds{gap};
        }
        ReproducirNota(PosicionAReproducir(i + 1), notas);
        PrepararPregunta(q + 1, notas);
        co_await plat::WaitSeconds{tiempoEntreIntervalos};
    }
    RotuloIdioma::Escribir(contadorTexto, {texto::kContadorFin});
}

plat::Routine AAUtilExamen::ReproducirIntervalo(float tiempoEntreNotas, std::int32_t indiceIntervalo,
                                                plat::UiNode& notas) {
    const Intervalo& intervalo = acceso::IntervaloDelCatalogo(indiceIntervalo);
    const std::int32_t raiz = AAValores::posMidiCentral;
    const std::int32_t otra = raiz + intervalo.Distancia;
    float gap = tiempoEntreNotas;
    std::int32_t primera = raiz;
    std::int32_t segunda = otra;
    if (acceso::TieneOrden(intervalo, acceso::kDescendente)) {
        primera = otra;
        segunda = raiz;
    } else if (acceso::TieneOrden(intervalo, acceso::kArmonico)) {
        gap = 0.0F;
    } else if (!acceso::TieneOrden(intervalo, acceso::kAscendente)) {
        co_return;  // no other kind has notes to play
    }
    InstrumentosExamen::SonarVistaPrevia();
    ReproducirNota(primera, notas);
    if (gap > 0) {
        co_await plat::WaitSeconds{gap};
    }
    ReproducirNota(segunda, notas);
}
