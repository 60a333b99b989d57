/*
 * Runs the singing exercise as a state machine that Update advances while the panel shows. A
 * question goes through Piano, Primera, Segunda and Juzgado, then NuevaPregunta starts the next;
 * SinMicrofono holds until the panel is hidden. Samples travel from the microphone through the
 * pitch tracker to the readout, the trace and, while a note is awaited, the segmenter, whose
 * finished notes AlTerminarNota stores or judges. The shared deadline desde_ ends the piano's note
 * in Piano and the result's display in Juzgado.
 */
#include "sing/CantarIntervalo_UI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Ajustes.h"
#include "platform/AudioPlayer.h"
#include "platform/Microphone.h"
#include "platform/Routine.h"
#include "platform/Services.h"
#include "sing/NombreNota.h"
#include "sing/SorteoCanto.h"

namespace {

// Caps both the running trace and the question's own singing, so one can replace the other in a
// replay.
constexpr std::size_t kPuntosTraza = 120;
constexpr std::size_t kRecientes = 8;
// The readout goes blank this long after the voice stops.
constexpr double kSinVoz = 0.25;
// The trace spans this many semitones around the first note.
constexpr double kSemitonosTraza = 24.0;
constexpr int kMidiPianoPrimera = 36;
constexpr int kMidiPianoUltima = 96;
// Mixed into the run's seed: the singing's draws are not the exam's.
constexpr std::uint32_t kSal = 0x43414e54;

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Reemplazar(std::string texto, const std::string& que, const std::string& con) {
    const auto at = texto.find(que);
    if (at != std::string::npos) {
        texto.replace(at, que.size(), con);
    }
    return texto;
}

// The right interval after a pause in which the trace of the singing shows.
plat::Routine SonarIntervalo(plat::UiNode* notas, int primera, int segunda) {
    co_await plat::WaitSeconds{CantarIntervalo_UI::kPausaRepetir};
    for (const int midi : {primera, segunda}) {
        // Child 0 is MIDI 36, so 60 plays child 24. The clamp keeps a very low or high voice on
        // the keyboard: 100 plays 96, child 60.
        const int jugador = std::clamp(midi, kMidiPianoPrimera, kMidiPianoUltima) - kMidiPianoPrimera;
        notas->Child(static_cast<std::size_t>(jugador)).Get<plat::AudioPlayer>().Play();
        co_await plat::WaitSeconds{1.0};
    }
}

std::string IdiomaActual() {
    return AAValores::idiomaActual ? AAValores::idiomaActual->IdIdioma.value_or("EN") : "EN";
}

}  // namespace

// Builds the list afresh for each question, so intervals switched on or off meanwhile count from
// the next one. Results and catalogue share their indexes.
std::vector<PreguntaCanto> CantarIntervalo_UI::Preguntas() const {
    std::vector<PreguntaCanto> preguntas;
    const auto& resultados = acceso::Registro().IntervalosResultados;
    const auto entrada = [&resultados](const std::string& nombre) {
        for (std::int32_t i = 0; i < resultados.Count(); ++i) {
            if (acceso::IntervaloDelCatalogo(i).IdIntervalo.value_or("") == nombre) {
                return i;
            }
        }
        return std::int32_t{-1};
    };
    const auto anadir = [&preguntas, &entrada](const Intervalo& intervalo) {
        const bool abajo = intervalo.Orden.value_or("") == "Descendente";
        // A harmonic interval is sung as its upper note.
        std::string nombre = intervalo.IdIntervalo.value_or("");
        // A harmonic entry takes the rising entry's name here, so with both switched on the name
        // check below keeps just one of them, and entrada finds the rising entry's index.
        nombre = Reemplazar(nombre, "≡", "↑");
        // The first note stays 0 until SorteoCanto::Sortear draws it; a falling interval is told
        // apart by its negative size alone.
        PreguntaCanto pregunta{nombre, abajo ? -intervalo.Distancia : intervalo.Distancia, 0, entrada(nombre)};
        const bool repetida = std::any_of(preguntas.begin(), preguntas.end(),
                                          [&pregunta](const PreguntaCanto& p) { return p.nombre == pregunta.nombre; });
        // The upper bound keeps both notes within SorteoCanto's range: 19 semitones up from 53
        // ends at 72, under the limit of 74.
        if (!repetida && intervalo.Distancia >= 1 && intervalo.Distancia <= 19) {
            preguntas.push_back(pregunta);
        }
    };
    for (std::int32_t i = 0; i < resultados.Count(); ++i) {
        if (resultados[i].Activo) {
            anadir(acceso::IntervaloDelCatalogo(i));
        }
    }
    if (preguntas.empty()) {
        // Nothing switched on: the rising intervals up to the octave.
        for (std::int32_t i = 0; i < resultados.Count(); ++i) {
            const Intervalo& intervalo = acceso::IntervaloDelCatalogo(i);
            if (intervalo.Orden.value_or("") == "Ascendente" && intervalo.Distancia <= 12) {
                anadir(intervalo);
            }
        }
    }
    return preguntas;
}

// Seeds on first use and then keeps the sequence running across openings of the panel, so the same
// run seed gives the same series of draws.
plat::Random& CantarIntervalo_UI::Azar() {
    if (!sembrado_) {
        azar_.Seed(plat::Svc().Rng().SeedValue() ^ kSal);
        sembrado_ = true;
    }
    return azar_;
}

void CantarIntervalo_UI::Update() {
    if (panel == nullptr) {
        return;
    }
    if (!panel->ActiveInHierarchy()) {
        if (fase_ != Fase::Cerrado) {
            Cerrar();
        }
        return;
    }
    if (fase_ == Fase::Cerrado) {
        Abrir();
    }
    if (fase_ == Fase::SinMicrofono) {
        return;
    }
    EscribirConsigna();
    // Listens in every phase with an open microphone, which keeps the readout alive and takes the
    // samples that arrive during the piano's note before the singing counts.
    Escuchar();
    const double ahora = plat::Time::Now();
    if (fase_ == Fase::Piano && ahora >= desde_) {
        // Drops whatever the segmenter still holds from the previous question, so it cannot become
        // part of this question's first note.
        segmenter_.Reset();
        fase_ = Fase::Primera;
    } else if (fase_ == Fase::Juzgado && ahora >= desde_) {
        NuevaPregunta();
    }
    DibujarTraza();
}

void CantarIntervalo_UI::Abrir() {
    plat::Microphone& microphone = plat::Mic();
    if (!microphone.Open()) {
        fase_ = Fase::SinMicrofono;
        const std::int32_t porque = microphone.Why() == plat::Microphone::Problem::Refused
                                        ? texto::kCantarMicrofonoRechazado
                                        : texto::kCantarSinMicrofono;
        // The reason goes out as a notice and also stays in the prompt, since Update returns early
        // in this phase and does not overwrite it.
        AvisoUsuario::AvisarUnaVez(porque);
        if (consigna != nullptr) {
            consigna->text = acceso::Herramienta().DevolverTextoI(porque);
        }
        if (escuchando != nullptr) {
            escuchando->SetActive(false);
        }
        return;
    }
    // The tracker depends on the sample rate of the microphone just opened, so each opening builds
    // a new one.
    tracker_.emplace(microphone.SampleRate());
    segmenter_.Reset();
    muestras_.clear();
    recientes_.clear();
    puntos_.clear();
    if (escuchando != nullptr) {
        escuchando->SetActive(true);
    }
    NuevaPregunta();
}

void CantarIntervalo_UI::Cerrar() {
    // In SinMicrofono the opening failed, so there is nothing to close. Going back to Cerrado lets
    // the next showing of the panel try again.
    if (fase_ != Fase::SinMicrofono) {
        plat::Mic().Close();
    }
    fase_ = Fase::Cerrado;
    tracker_.reset();
    if (escuchando != nullptr) {
        escuchando->SetActive(false);
    }
}

void CantarIntervalo_UI::NuevaPregunta() {
    const std::vector<PreguntaCanto> preguntas = Preguntas();
    // Sortear indexes the list without checking it, so an empty one has to stop here.
    if (preguntas.empty()) {
        return;
    }
    pregunta_ = SorteoCanto::Sortear(preguntas, Azar());
    // Clearing the first sung note also hides the band and centres the trace on the piano's note
    // again.
    primera_.reset();
    cantado_.clear();
    congelada_ = false;
    if (repetir != nullptr) {
        repetir->SetActive(false);
    }
    if (resultado != nullptr) {
        resultado->text.clear();
    }
    if (juicio != nullptr) {
        juicio->text = acceso::Herramienta().DevolverTextoI(texto::kCantarComoSeHace);
    }
    EscribirConsigna();
    if (notas != nullptr) {
        const int jugador = pregunta_.midiPrimera - kMidiPianoPrimera;
        // Drawn first notes lie between 53 and 74, children 17 to 38; a note without a player is
        // left silent and the question goes on.
        if (jugador >= 0 && static_cast<std::size_t>(jugador) < notas->ChildCount()) {
            notas->Child(static_cast<std::size_t>(jugador)).Get<plat::AudioPlayer>().Play();
        }
    }
    fase_ = Fase::Piano;
    desde_ = plat::Time::Now() + kSuenaPiano;
}

void CantarIntervalo_UI::EscribirConsigna() const {
    if (consigna == nullptr || pregunta_.nombre.empty()) {
        return;
    }
    AAUtil& util = acceso::Herramienta();
    const int semitonos = std::abs(pregunta_.semitonos);
    // The interval names are consecutive texts starting at one semitone, so a size of 4 reads the
    // entry 3 after the first. A size of 0 would read the text before them; Preguntas offers none.
    const std::string nombre = util.DevolverTextoI(texto::kNombreIntervalo1 + semitonos - 1);
    const std::int32_t plantilla = pregunta_.semitonos < 0 ? texto::kCantarAbajo : texto::kCantarArriba;
    consigna->text = Reemplazar(util.DevolverTextoI(plantilla), "{intervalo}", nombre);
}

// Handles each pitch frame the new samples complete. The phase is tested per frame because a note
// that ends within the batch changes it for the frames that follow.
void CantarIntervalo_UI::Escuchar() {
    muestras_.clear();
    plat::Mic().Take(muestras_);
    if (!tracker_ || muestras_.empty()) {
        return;
    }
    for (const pitch::PitchFrame& frame : tracker_->Push(muestras_)) {
        MostrarTono(frame);
        // A replay freezes the trace but not the readout, which MostrarTono has already updated.
        if (congelada_) {
            continue;
        }
        // An unvoiced frame still takes a place, as NaN, so pauses appear as gaps and the dots
        // keep their spacing in time.
        puntos_.push_back(frame.hz ? pitch::MidiOf(*frame.hz) : std::nan(""));
        if (puntos_.size() > kPuntosTraza) {
            puntos_.pop_front();
        }
        if (fase_ != Fase::Primera && fase_ != Fase::Segunda) {
            continue;
        }
        cantado_.push_back(puntos_.back());
        if (cantado_.size() > kPuntosTraza) {
            cantado_.pop_front();
        }
        if (const auto nota = segmenter_.Add(frame)) {
            AlTerminarNota(*nota);
        }
    }
}

// The first finished note is only stored; the second is judged against it. Segunda is entered just
// after primera_ is set, which is why it can be dereferenced below.
void CantarIntervalo_UI::AlTerminarNota(const pitch::SungNote& nota) {
    if (fase_ == Fase::Primera) {
        primera_ = nota.midi;
        fase_ = Fase::Segunda;
        return;
    }
    const auto tolerancia = static_cast<double>(Ajustes::ToleranciaCanto());
    const JuicioCanto juzgado = JuicioCanto::Juzgar(pregunta_, *primera_, nota.midi, tolerancia);

    AAUtil& util = acceso::Herramienta();
    // Rounding affects the wording only: a deviation of 0.4 cents reads as in tune, while Juzgar
    // has compared the exact value with the tolerance.
    const auto cents = static_cast<int>(std::lround(juzgado.desvio));
    const std::int32_t plantilla = cents > 0   ? texto::kCantarAlto
                                   : cents < 0 ? texto::kCantarBajo
                                               : texto::kCantarAfinado;
    std::string texto = Reemplazar(util.DevolverTextoI(plantilla), "{intervalo}", pregunta_.nombre);
    texto = Reemplazar(texto, "{cents}", std::to_string(std::abs(cents)));
    if (resultado != nullptr) {
        resultado->text = texto;
    }
    if (juicio != nullptr) {
        juicio->text = util.DevolverTextoI(juzgado.bien ? texto::kCantarBien : texto::kCantarMal);
    }
    fase_ = Fase::Juzgado;
    desde_ = plat::Time::Now() + kMuestraResultado;
    if (repetir != nullptr) {
        repetir->SetActive(true);
    }
    // Called last, when the phase, texts and deadline are already set; the callback may be left
    // empty.
    if (alJuzgar) {
        alJuzgar(pregunta_, *primera_, nota.midi, juzgado, tolerancia);
    }
}

void CantarIntervalo_UI::Repetir() {
    // Outside Juzgado there is no finished pair to replay, and moving the deadline would disturb
    // the running question.
    if (fase_ != Fase::Juzgado || !primera_ || notas == nullptr) {
        return;
    }
    // The sung trace stands still while the piano plays the interval from the
    // student's first note, to the nearest key; the next question waits for it.
    puntos_ = cantado_;
    congelada_ = true;
    // A first note sung at 59.6 is replayed from key 60, and a rising interval of 4 then ends on
    // 64.
    const auto primera = static_cast<int>(std::lround(*primera_));
    StartRoutine(SonarIntervalo(notas, primera, primera + pregunta_.semitonos));
    // Covers the pause, one second for each of the two notes, and the usual display time: 1.0 +
    // 2.0 + 1.5 = 4.5 seconds from now.
    desde_ = plat::Time::Now() + kPausaRepetir + 2.0 + kMuestraResultado;
}

// Shows the median of the last eight voiced pitches, so a single stray frame does not make the
// name jump. Gaps of up to a quarter of a second leave the readout standing.
void CantarIntervalo_UI::MostrarTono(const pitch::PitchFrame& frame) {
    if (frame.hz) {
        recientes_.push_back(pitch::MidiOf(*frame.hz));
        if (recientes_.size() > kRecientes) {
            recientes_.pop_front();
        }
        ultimaVoz_ = frame.seconds;
    } else if (frame.seconds - ultimaVoz_ > kSinVoz) {
        recientes_.clear();
    }
    if (tono == nullptr) {
        return;
    }
    if (recientes_.empty()) {
        tono->text = "–";
        return;
    }
    std::vector<double> orden(recientes_.begin(), recientes_.end());
    // Only the middle element has to be in place, so a full sort is not needed; with eight values
    // it is the fifth smallest.
    std::nth_element(orden.begin(), orden.begin() + static_cast<std::ptrdiff_t>(orden.size() / 2), orden.end());
    tono->text = NombreNota(orden[orden.size() / 2], IdiomaActual());
}

void CantarIntervalo_UI::DibujarTraza() const {
    if (traza == nullptr) {
        return;
    }
    // Centring on the sung note once there is one keeps a voice an octave under the piano inside
    // the trace.
    const double centro = primera_.value_or(static_cast<double>(pregunta_.midiPrimera));
    const auto y = [this, centro](double midi) {
        // Higher pitches get a smaller y: with altoTraza at 400, four semitones above the centre
        // gives about -66.7.
        return static_cast<float>((centro - midi) / kSemitonosTraza * altoTraza);
    };
    const std::size_t puntos = std::min(traza->ChildCount(), puntos_.size());
    for (std::size_t i = 0; i < traza->ChildCount(); ++i) {
        plat::UiNode& punto = traza->Child(i);
        // The newest point at the right edge.
        const std::size_t desdeElFinal = traza->ChildCount() - 1 - i;
        // The count is tested first because it guards the index after it. With 120 dots and 50
        // points, dots 0 to 69 stay hidden.
        if (desdeElFinal >= puntos || std::isnan(puntos_[puntos_.size() - 1 - desdeElFinal])) {
            punto.SetActive(false);
            continue;
        }
        const double midi = puntos_[puntos_.size() - 1 - desdeElFinal];
        // Pitches 12 or more semitones from the centre would leave the trace's height, so their
        // dots are hidden.
        punto.SetActive(std::abs(midi - centro) < kSemitonosTraza / 2);
        punto.rect.anchoredPosition = {static_cast<float>(i) * anchoTraza / static_cast<float>(traza->ChildCount()),
                                       y(midi)};
    }
    if (banda != nullptr) {
        // Where the second note belongs, shown once the first is sung.
        banda->SetActive(primera_.has_value());
        banda->rect.anchoredPosition = {banda->rect.anchoredPosition.x, y(centro + pregunta_.semitonos)};
    }
}
