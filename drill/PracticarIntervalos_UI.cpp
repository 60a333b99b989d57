/*
 * Runs the drill as a small state machine driven by coroutines. Update sees the panel come and go;
 * Abrir settles the intervals and builds the grid, Empezar starts a session, and Siguiente asks,
 * pauses to listen or ends. An answer starts a routine that calls Siguiente again, so the
 * session's loop lives in the routines. The button handlers check the state and stop what is
 * sounding before they start anything, which keeps to one chain of routines. Answers gather in
 * preguntas_ until Guardar moves them to the history.
 */
#include "drill/PracticarIntervalos_UI.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "exam/AAUtilExamen.h"
#include "history/ExamenRegistrado.h"
#include "history/PeticionPractica.h"
#include "history/RegistroHistorial.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

namespace practica {
namespace {

// With fewer than two intervals switched on, the drill takes the starter set.
const std::vector<std::string>& Iniciales() {
    static const std::vector<std::string> ids = {"M2 \u2191", "P5 \u2191", "P8 \u2191"};
    return ids;
}

// Walks the catalogue rather than the ids, so the result is ascending and free of repeats. The
// spelling must match exactly, arrow included; an id with no match is skipped without an error.
std::vector<std::int32_t> IndicesDe(const std::vector<std::string>& ids) {
    std::vector<std::int32_t> indices;
    const std::int32_t n = acceso::Registro().IntervalosResultados.Count();
    for (std::int32_t i = 0; i < n; ++i) {
        if (std::find(ids.begin(), ids.end(), acceso::IdDeIntervalo(i)) != ids.end()) {
            indices.push_back(i);
        }
    }
    return indices;
}

std::vector<std::int32_t> Activos() {
    std::vector<std::int32_t> activos;
    const IntervalosEntrenamiento& registro = acceso::Registro();
    for (std::int32_t i = 0; i < registro.IntervalosResultados.Count(); ++i) {
        if (registro.IntervalosResultados[i].Activo) {
            activos.push_back(i);
        }
    }
    return activos;
}

historial::IntervaloRegistrado Registrado(std::int32_t indice) {
    // A negative index stands for no interval and gives the default entry, with no catalogue
    // lookup.
    if (indice < 0) {
        return {};
    }
    return {indice, acceso::IdDeIntervalo(indice)};
}

// "3 / 30"
std::string Fraccion(int a, int b) {
    return std::to_string(a) + " / " + std::to_string(b);
}

}  // namespace

PracticarIntervalos_UI::~PracticarIntervalos_UI() {
    // Id 0 means OnLoad has not registered this instance. A copy starts at 0 too, and may hold
    // copied answers that it must not save a second time.
    if (alTerminar_.id == 0) {
        return;
    }
    historial::RegistroHistorial::RetirarAntesDeTerminar(alTerminar_.id);
    // Gone before the history ends: what was answered goes now, while it still writes.
    try {
        Guardar();
    } catch (const std::exception& e) {
        // Logged and not passed on: a destructor is noexcept, so an exception leaving it would end
        // the program.
        plat::Log::Error(std::string("drill: the answers given could not be kept: ") + e.what());
    }
}

void PracticarIntervalos_UI::OnLoad() {
    // The id doubles as the mark of being registered, so a repeated OnLoad adds no second call.
    if (alTerminar_.id == 0) {
        alTerminar_.id = historial::RegistroHistorial::AntesDeTerminar([this] { Guardar(); });
    }
}

void PracticarIntervalos_UI::Start() {
    acceso::Campo(empezar, "empezar").Get<plat::Button>().onClick.Add([this] { Empezar(); });
    acceso::Campo(repetir, "repetir").Get<plat::Button>().onClick.Add([this] { Repetir(); });
    acceso::Campo(largo, "largo").Get<plat::Slider>().onValueChanged.Add([this](float /*valor*/) { MostrarLargo(); });
}

void PracticarIntervalos_UI::Update() {
    const bool ahora = acceso::Campo(panel, "panel").ActiveInHierarchy();
    if (ahora && !visible_) {
        // Set before Abrir, so that an exception there is not repeated on each following frame.
        visible_ = true;
        Abrir();
    } else if (!ahora && visible_) {
        visible_ = false;
        Cerrar();
    }
}

void PracticarIntervalos_UI::Abrir() {
    StopAllRoutines();
    // A request left for the drill wins over the intervals switched on in the record.
    std::optional<std::vector<std::int32_t>> pedidos = historial::PeticionPractica::Tomar();
    intervalos_ = pedidos ? std::move(*pedidos) : Activos();
    const std::int32_t n = acceso::Registro().IntervalosResultados.Count();
    // The three steps below leave valid, ascending, distinct indices: with n = 20, {7, 2, 7, -1}
    // becomes {2, 7}. The sort has to come before unique, which drops just neighbouring repeats.
    std::erase_if(intervalos_, [n](std::int32_t i) { return i < 0 || i >= n; });
    std::sort(intervalos_.begin(), intervalos_.end());
    intervalos_.erase(std::unique(intervalos_.begin(), intervalos_.end()), intervalos_.end());
    // One interval alone leaves nothing to tell apart. This is tested after the cleaning, so {7,
    // 7} also falls back to the starter set.
    if (intervalos_.size() < 2) {
        intervalos_ = IndicesDe(Iniciales());
    }
    // Needs the final list, as each button is tied to an entry of it.
    Construir();
    estado_ = Estado::Listo;
    preguntas_.clear();
    falladosBloque_.clear();
    sorteo_.reset();
    RotuloIdioma::Escribir(acceso::Campo(contador, "contador"), {});
    RotuloIdioma::Escribir(acceso::Campo(puntuacion, "puntuacion"), {});
    RotuloIdioma::Escribir(acceso::Campo(mensaje, "mensaje"), {texto::kPracticarElige});
    acceso::Campo(mensaje, "mensaje").Get<plat::TextLabel>().color = colorTexto;
    acceso::Campo(opciones, "opciones").SetActive(true);
    acceso::Campo(empezar, "empezar").SetActive(true);
    acceso::Campo(repetir, "repetir").SetActive(false);
    MostrarLargo();
    Habilitar(false);

    // What the history says this student mixes up weighs on the first draws.
    semillas_.clear();
    std::weak_ptr<bool> vivo = vivo_;
    // The answer may come after Empezar has read the seeds; it then counts from the next session
    // on.
    historial::RegistroHistorial::Resumir(
        plat::Svc().LocalTimeTicks(), 0, 0, [this, vivo](const historial::ResumenHistorial& r) {
            if (vivo.expired()) {
                return;
            }
            // Cleared again here: the panel may have been opened twice before the answers came,
            // and the seeds would otherwise add up.
            semillas_.clear();
            for (const historial::Confusion& c : r.confusiones) {
                // Just the interval asked has to be in the drill. A confused answer from outside
                // it is harmless, since the draw skips intervals it does not hold.
                if (std::find(intervalos_.begin(), intervalos_.end(), c.preguntado.indice) != intervalos_.end()) {
                    semillas_.emplace_back(c.preguntado.indice, c.respondido.indice);
                }
            }
        });
}

void PracticarIntervalos_UI::Cerrar() {
    // Stopped first, so no waiting routine asks a new question or plays a note behind a hidden
    // panel. After a finished session Guardar finds no answers and adds no second entry.
    StopAllRoutines();
    // A session left half way: the answers given are kept.
    Guardar();
    estado_ = Estado::Listo;
}

void PracticarIntervalos_UI::Construir() {
    plat::UiNode& grid = acceso::Campo(respuestas, "respuestas");
    grid.DestroyChildren();
    const plat::UiNode& plantilla = acceso::Campo(plantillaRespuesta, "plantillaRespuesta");
    for (const std::int32_t i : intervalos_) {
        plat::UiNode& boton = plantilla.CloneInto(grid);
        // Named by the catalogue index, as the custom grid's cells are.
        boton.SetName(std::to_string(i));
        boton.SetActive(true);
        boton.Child(0).Get<plat::TextLabel>().text = acceso::IdDeIntervalo(i);
        // The index is captured by value, so each button keeps answering with its own interval
        // after the loop has moved on.
        boton.Get<plat::Button>().onClick.Add([this, i] { Responder(i); });
    }
}

void PracticarIntervalos_UI::MostrarLargo() {
    const int preguntas = static_cast<int>(acceso::Campo(largo, "largo").Get<plat::Slider>().Value());
    RotuloIdioma::Escribir(acceso::Campo(etiquetaLargo, "etiquetaLargo"),
                           {texto::kPracticarPreguntas, RotuloIdioma::TrasEspacio(std::to_string(preguntas))});
}

// Covers the answer buttons and the repeat button together, as both make sense while a question is
// open.
void PracticarIntervalos_UI::Habilitar(bool si) {
    plat::UiNode& grid = acceso::Campo(respuestas, "respuestas");
    for (std::size_t k = 0; k < grid.ChildCount(); ++k) {
        grid.Child(k).Get<plat::Button>().interactable = si;
    }
    acceso::Campo(repetir, "repetir").Get<plat::Button>().interactable = si;
}

void PracticarIntervalos_UI::MostrarPuntuacion() {
    RotuloIdioma::Escribir(
        acceso::Campo(puntuacion, "puntuacion"),
        {texto::kPracticarPuntuacion, RotuloIdioma::TrasEspacio(Fraccion(bien_, static_cast<int>(preguntas_.size())))});
}

void PracticarIntervalos_UI::Empezar() {
    // A session starts from rest or after a finished one; a click during a question or a listening
    // block is ignored.
    if ((estado_ != Estado::Listo && estado_ != Estado::Fin) || intervalos_.empty()) {
        return;
    }
    StopAllRoutines();
    // At least one question, even if the slider stands at 0.
    total_ = std::max(1, static_cast<int>(acceso::Campo(largo, "largo").Get<plat::Slider>().Value()));
    // A fresh draw for each session: what was missed in the one before counts again just through
    // the seeds.
    sorteo_.emplace(intervalos_);
    // Seeds are dated as if missed 2, 4, 6... questions ago, so the first in the list, the most
    // frequent confusion, pulls hardest on the first draw.
    int hace = 2;
    for (const auto& [preguntado, respondido] : semillas_) {
        sorteo_->Sembrar(preguntado, respondido, hace);
        hace += 2;
    }
    preguntas_.clear();
    falladosBloque_.clear();
    bien_ = 0;
    inicio_ = plat::Svc().LocalTimeTicks();
    acceso::Campo(opciones, "opciones").SetActive(false);
    acceso::Campo(empezar, "empezar").SetActive(false);
    acceso::Campo(repetir, "repetir").SetActive(true);
    MostrarPuntuacion();
    Siguiente();
}

// Called from inside the routines as well as from Empezar, so it does not stop routines itself.
// Each path through it starts at most one new routine, as the last step.
void PracticarIntervalos_UI::Siguiente() {
    const int hechas = static_cast<int>(preguntas_.size());
    // Tested before the pause: at question 30 of 30 both conditions can hold, and the last block
    // must be the closing one that Terminar starts.
    if (hechas >= total_) {
        Terminar();
        return;
    }
    if (hechas > 0 && hechas % kEscuchaCada == 0 && !falladosBloque_.empty()) {
        // A pause to listen, then the session goes on.
        std::vector<std::int32_t> fallados = std::move(falladosBloque_);
        // Emptying the list also lets the session continue: when the block calls back, the count
        // is still a multiple of ten, and an empty list is what keeps the pause from starting
        // again.
        falladosBloque_.clear();
        estado_ = Estado::Escucha;
        Habilitar(false);
        StartRoutine(Escucha(std::move(fallados), false));
        return;
    }
    // Turns a whole number into a fraction for the weighted draw: 524288 of 1048576 gives 0.5.
    const double u = static_cast<double>(plat::Svc().Rng().Range(0, 1 << 20)) / static_cast<double>(1 << 20);
    actual_ = sorteo_->Elegir(u);
    const Intervalo& intervalo = acceso::IntervaloDelCatalogo(actual_);
    // Kept in a member, so that Repetir and the correction after a wrong answer sound the very
    // same notes.
    primera_ =
        acceso::Herramienta<AAUtilExamen>().DevolverPrimerNotaMidi(intervalo.Distancia, intervalo.Orden.value_or(""));
    estado_ = Estado::Pregunta;
    RotuloIdioma::Escribir(acceso::Campo(contador, "contador"),
                           {texto::kPracticarPregunta,
                            RotuloIdioma::TrasEspacio(Fraccion(static_cast<int>(preguntas_.size()) + 1, total_))});
    RotuloIdioma::Escribir(acceso::Campo(mensaje, "mensaje"), {});
    acceso::Campo(mensaje, "mensaje").Get<plat::TextLabel>().color = colorTexto;
    Habilitar(true);
    StartRoutine(Sonar(actual_, primera_));
}

void PracticarIntervalos_UI::Repetir() {
    if (estado_ != Estado::Pregunta) {
        return;
    }
    StopAllRoutines();
    StartRoutine(Sonar(actual_, primera_));
}

void PracticarIntervalos_UI::Responder(std::int32_t intervalo) {
    if (estado_ != Estado::Pregunta) {
        return;
    }
    StopAllRoutines();
    // Leaving Pregunta at once makes a second click on an answer, or on repeat, do nothing.
    estado_ = Estado::Respuesta;
    Habilitar(false);
    preguntas_.push_back({Registrado(actual_), primera_, Registrado(intervalo)});
    // Noted before the next draw, whose weights depend on it.
    sorteo_->Anotar(actual_, intervalo);
    const bool bien = intervalo == actual_;
    // An interval missed twice in a block is listed once, so it gets one set of repetitions.
    if (!bien && std::find(falladosBloque_.begin(), falladosBloque_.end(), actual_) == falladosBloque_.end()) {
        falladosBloque_.push_back(actual_);
    }
    acceso::Campo(mensaje, "mensaje").Get<plat::TextLabel>().color = bien ? colorBien : colorMal;
    if (bien) {
        ++bien_;
        RotuloIdioma::Escribir(acceso::Campo(mensaje, "mensaje"),
                               {texto::kPracticarBien, RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(actual_))});
    } else {
        RotuloIdioma::Escribir(
            acceso::Campo(mensaje, "mensaje"),
            {texto::kPracticarMal, RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(actual_)), std::string(" \u00b7 "),
             texto::kPracticarTuRespuesta, RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(intervalo))});
    }
    MostrarPuntuacion();
    StartRoutine(TrasRespuesta(bien));
}

void PracticarIntervalos_UI::Terminar() {
    // Saved before the closing block, so leaving the panel while it plays loses no answer.
    Guardar();
    std::vector<std::int32_t> fallados = std::move(falladosBloque_);
    falladosBloque_.clear();
    estado_ = Estado::Escucha;
    Habilitar(false);
    // With nothing missed the routine has no notes to play and goes straight to the final message.
    StartRoutine(Escucha(std::move(fallados), true));
}

void PracticarIntervalos_UI::Guardar() {
    if (preguntas_.empty()) {
        return;
    }
    const IntervalosEntrenamiento& registro = acceso::Registro();
    historial::ExamenRegistrado practica;
    practica.practica = true;
    practica.fecha = plat::Svc().LocalTimeTicks();
    // The local clock can be set back during a session; the duration then stays at 0 instead of
    // going negative.
    practica.duracion = std::max<std::int64_t>(0, practica.fecha - inicio_);
    practica.nivel = 0;
    practica.tiempo = registro.Tiempo;
    practica.vecesRepetir = registro.VecesRepetir;
    for (const std::int32_t i : intervalos_) {
        practica.intervalosActivos.push_back(Registrado(i));
    }
    practica.preguntas = std::move(preguntas_);
    // A moved-from vector is valid but its content is unspecified. Clearing it guarantees that the
    // next Guardar returns early.
    preguntas_.clear();
    historial::RegistroHistorial::AnadirPractica(std::move(practica));
}

// Seconds between the two notes; 0 means they sound together. The record counts tenths, so a
// Tiempo of 12 enters PausaMelodica as 1.2.
float PracticarIntervalos_UI::Gap(std::int32_t intervalo) const {
    if (acceso::TieneOrden(acceso::IntervaloDelCatalogo(intervalo), acceso::kArmonico)) {
        return 0.0F;
    }
    return AAUtilExamen::PausaMelodica(static_cast<float>(acceso::Registro().Tiempo) * 0.1F);
}

// The distance is added unless the interval descends: from 60 with a distance of 7, the second
// note is 67 going up and 53 going down. A harmonic interval also takes the upper note.
std::int32_t PracticarIntervalos_UI::Segunda(std::int32_t intervalo, std::int32_t primera) const {
    const Intervalo& i = acceso::IntervaloDelCatalogo(intervalo);
    return acceso::TieneOrden(i, acceso::kDescendente) ? primera - i.Distancia : primera + i.Distancia;
}

void PracticarIntervalos_UI::Nota(std::int32_t midi) {
    // The bank's nodes are found by their MIDI number as a name; a missing one throws instead of
    // leaving a silent question.
    const plat::UiNode* nota = acceso::Campo(notas, "notas").FindChild(std::to_string(midi));
    if (nota == nullptr) {
        throw plat::MissingError(notas->Path() + ": no note " + std::to_string(midi));
    }
    nota->Get<plat::AudioPlayer>().Play();
}

plat::Routine PracticarIntervalos_UI::Sonar(std::int32_t intervalo, std::int32_t primera) {
    const float gap = Gap(intervalo);
    Nota(primera);
    if (gap > 0) {
        co_await plat::WaitSeconds{gap};
    }
    Nota(Segunda(intervalo, primera));
}

plat::Routine PracticarIntervalos_UI::TrasRespuesta(bool bien) {
    if (bien) {
        co_await plat::WaitSeconds{kTrasBien};
    } else {
        // The right interval again, from the same first note.
        co_await plat::WaitSeconds{kAntesDeCorregir};
        // Siguiente has not run yet, so actual_ and primera_ still hold the question just
        // answered.
        const float gap = Gap(actual_);
        Nota(primera_);
        if (gap > 0) {
            co_await plat::WaitSeconds{gap};
        }
        Nota(Segunda(actual_, primera_));
        co_await plat::WaitSeconds{kTrasSonar};
    }
    Siguiente();
}

// Takes the list by value: the coroutine outlives the call that started it, and a reference would
// dangle after the first wait.
plat::Routine PracticarIntervalos_UI::Escucha(std::vector<std::int32_t> fallados, bool alFinal) {
    RotuloIdioma::Escribir(acceso::Campo(contador, "contador"), {});
    acceso::Campo(mensaje, "mensaje").Get<plat::TextLabel>().color = colorTexto;
    for (const std::int32_t intervalo : fallados) {
        const Intervalo& i = acceso::IntervaloDelCatalogo(intervalo);
        for (int vez = 0; vez < kVecesEscucha; ++vez) {
            RotuloIdioma::Escribir(
                acceso::Campo(mensaje, "mensaje"),
                {texto::kPracticarEscucha, RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(intervalo))});
            // Chosen anew for each repetition, so the interval may be heard from different first
            // notes.
            const std::int32_t primera =
                acceso::Herramienta<AAUtilExamen>().DevolverPrimerNotaMidi(i.Distancia, i.Orden.value_or(""));
            const float gap = Gap(intervalo);
            Nota(primera);
            if (gap > 0) {
                co_await plat::WaitSeconds{gap};
            }
            Nota(Segunda(intervalo, primera));
            co_await plat::WaitSeconds{kTrasSonar};
        }
    }
    if (!alFinal) {
        Siguiente();
        co_return;
    }
    // Fin allows Empezar again, with the intervals and buttons already built. The score uses
    // total_, because Guardar has emptied preguntas_.
    estado_ = Estado::Fin;
    RotuloIdioma::Escribir(acceso::Campo(mensaje, "mensaje"),
                           {texto::kPracticarFin, RotuloIdioma::TrasEspacio(Fraccion(bien_, total_))});
    acceso::Campo(opciones, "opciones").SetActive(true);
    acceso::Campo(empezar, "empezar").SetActive(true);
    acceso::Campo(repetir, "repetir").SetActive(false);
}

}  // namespace practica
