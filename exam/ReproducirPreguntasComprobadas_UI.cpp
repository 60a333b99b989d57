/*
 * Replays checked questions from controls laid over the question grid. Update first copies the
 * grid's layout and scrolled place, then rebuilds the controls when their number differs from the
 * tiles or a new exam was announced. A click leads to Reproducir, which takes question, answer and
 * note positions from the AAValores lists, announces them through onElegir and starts Sonar or
 * Comparar; these report each note through onNota. A replay, a rebuild and a new exam each stop
 * the running routine first.
 */
#include "exam/ReproducirPreguntasComprobadas_UI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisosExamen.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "exam/AAUtilExamen.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "exam/InstrumentosExamen.h"
#include "platform/UiNode.h"

namespace {

using estado_comprobar::kMisRespuestas;
using estado_comprobar::kRespondiendo;
constexpr std::int32_t kSemitonosOctava = 12;

// Decides the gap in Reproducir: a harmonic interval gets 0, so its second note starts without a
// wait.
bool Armonico(std::int32_t indice) {
    return acceso::TieneOrden(acceso::IntervaloDelCatalogo(indice), acceso::kArmonico);
}

// The NoteBank position of a MIDI note, looked up by name as the exam does.
std::int32_t Posicion(const plat::UiNode& notas, std::int32_t midi) {
    // The name is the MIDI number, while ReproducirNota takes the sibling index; mixing the two
    // would sound another note.
    const plat::UiNode* nota = notas.FindChild(std::to_string(midi));
    if (nota == nullptr) {
        throw plat::MissingError(notas.Path() + ": no note " + std::to_string(midi));
    }
    return nota->SiblingIndex();
}

// Holds MIDI notes, not bank positions; Comparar converts them with Posicion.
struct DosNotas {
    std::int32_t primera = 0;
    std::int32_t segunda = 0;
};

// Interval `indice` sounded from `primera`. A chosen interval can reach past the
// playable range from the asked first note; it then moves by octaves to fit.
DosNotas NotasDe(std::int32_t indice, std::int32_t primera) {
    const Intervalo& intervalo = acceso::IntervaloDelCatalogo(indice);
    // A descending interval steps down: from 60, a Distancia of 7 gives 53, otherwise 67.
    const std::int32_t paso =
        acceso::TieneOrden(intervalo, acceso::kDescendente) ? -intervalo.Distancia : intervalo.Distancia;
    DosNotas n{primera, primera + paso};
    // Moves down only while the lower note stays at or above midiMinimo. With a range of 40 to 80,
    // for example, 75 and 82 become 63 and 70. A pair that fits in no octave stays where it is.
    while (std::max(n.primera, n.segunda) > AAValores::midiMaximo &&
           std::min(n.primera, n.segunda) - kSemitonosOctava >= AAValores::midiMinimo) {
        n.primera -= kSemitonosOctava;
        n.segunda -= kSemitonosOctava;
    }
    // The mirror case. It cannot undo the loop above, because a pair moved down there still has
    // its lower note inside the range.
    while (std::min(n.primera, n.segunda) < AAValores::midiMinimo &&
           std::max(n.primera, n.segunda) + kSemitonosOctava <= AAValores::midiMaximo) {
        n.primera += kSemitonosOctava;
        n.segunda += kSemitonosOctava;
    }
    return n;
}

using Aviso = plat::Listeners<std::int32_t>;

// The reverse of Posicion: parses the child's name, and std::stoi throws if that does not begin
// with a number.
std::int32_t MidiEn(const plat::UiNode& notas, std::int32_t posicion) {
    return std::stoi(acceso::HijoEn(notas, posicion).Name());
}

// Takes bank positions, not MIDI notes. The listeners come by pointer, so the script that owns
// them has to outlive the routine.
plat::Routine Sonar(plat::UiNode* notas, std::int32_t primera, std::int32_t segunda, float gap, const Aviso* aviso) {
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    util.ReproducirNota(primera, *notas);
    aviso->Invoke(notas, "onNota", 0);
    if (gap > 0) {
        co_await plat::WaitSeconds{gap};
    }
    util.ReproducirNota(segunda, *notas);
    aviso->Invoke(notas, "onNota", 1);
}

// Chosen interval, pause, asked interval; the caption follows what sounds.
plat::Routine Comparar(plat::UiNode* notas, plat::UiNode* leyenda, DosNotas elegida, float gapElegida,
                       std::vector<RotuloIdioma::Pieza> textoElegida, std::int32_t primeraPreguntada,
                       std::int32_t segundaPreguntada, float gapPreguntada,
                       std::vector<RotuloIdioma::Pieza> textoPreguntada, float pausa, const Aviso* aviso) {
    // The caption pieces are parameters by value, so the coroutine keeps its own copies across the
    // waits; references to Reproducir's locals would dangle.
    AAUtilExamen& util = acceso::Herramienta<AAUtilExamen>();
    RotuloIdioma::Escribir(*leyenda, textoElegida);
    util.ReproducirNota(Posicion(*notas, elegida.primera), *notas);
    aviso->Invoke(notas, "onNota", 0);
    if (gapElegida > 0) {
        co_await plat::WaitSeconds{gapElegida};
    }
    util.ReproducirNota(Posicion(*notas, elegida.segunda), *notas);
    aviso->Invoke(notas, "onNota", 1);
    // Counted from the start of the second note, not from its end.
    co_await plat::WaitSeconds{pausa};
    RotuloIdioma::Escribir(*leyenda, textoPreguntada);
    util.ReproducirNota(primeraPreguntada, *notas);
    // The count runs on over both intervals: notes 0 and 1 belong to the first entry sent by
    // onElegir, 2 and 3 to the second.
    aviso->Invoke(notas, "onNota", 2);
    if (gapPreguntada > 0) {
        co_await plat::WaitSeconds{gapPreguntada};
    }
    util.ReproducirNota(segundaPreguntada, *notas);
    aviso->Invoke(notas, "onNota", 3);
}

}  // namespace

// The subscribed lambda holds the script's address, so it must be withdrawn when the script goes;
// id 0 means there is nothing to withdraw.
ReproducirPreguntasComprobadas_UI::Aviso::~Aviso() {
    if (id != 0) {
        AvisosExamen::Retirar(id);
    }
}

void ReproducirPreguntasComprobadas_UI::Start() {
    // A repeated Start keeps the first subscription, so NuevoExamen is not called twice per exam.
    if (alGenerar_.id == 0) {
        alGenerar_.id = AvisosExamen::AlGenerar([this] { NuevoExamen(); });
    }
}

void ReproducirPreguntasComprobadas_UI::NuevoExamen() {
    StopAllRoutines();
    if (leyenda != nullptr) {
        RotuloIdioma::Escribir(*leyenda, {});
    }
    // Update otherwise compares only counts, so a new exam with as many tiles as the last would
    // keep the old controls.
    reconstruir_ = true;
}

void ReproducirPreguntasComprobadas_UI::Update() {
    Seguir();
    const plat::UiNode& grid = acceso::Campo(preguntas, "preguntas");
    const std::size_t n = AAValores::estadoBotonComprobar == kRespondiendo ? 0 : grid.ChildCount();
    if (reconstruir_ || Node().ChildCount() != n) {
        reconstruir_ = false;
        Construir(n);
    }
}

void ReproducirPreguntasComprobadas_UI::Seguir() {
    // The same cells at the same places as the question grid, scrolled with it.
    const plat::UiNode& grid = acceso::Campo(preguntas, "preguntas");
    Node().Get<plat::GridLayout>() = grid.Get<plat::GridLayout>();
    plat::RectTransform rect = grid.rect;
    // The scroll offset counts only if the grid is the first child of a parent with a ScrollView:
    // an offset of 30 turns a y of -10 into -40.
    if (const plat::UiNode* vista = grid.Parent(); vista != nullptr && &vista->Child(0) == &grid) {
        if (const plat::ScrollView* scroll = vista->Find<plat::ScrollView>()) {
            rect.anchoredPosition.y -= scroll->offset;
        }
    }
    Node().rect = rect;
}

void ReproducirPreguntasComprobadas_UI::Construir(std::size_t n) {
    StopAllRoutines();
    // The layer must end with exactly n children, the number Update compares; any other child
    // under this node would cause a rebuild on every update.
    Node().DestroyChildren();
    if (n == 0) {
        RotuloIdioma::Escribir(acceso::Campo(leyenda, "leyenda"), {});
    }
    onElegir.Invoke(&Node(), "onElegir", {});
    const plat::UiNode& plantilla = acceso::Campo(botonReproducir, "botonReproducir");
    for (std::size_t q = 0; q < n; ++q) {
        plat::UiNode& control = plantilla.CloneInto(Node());
        // Names count from 1, the question index captured below from 0.
        control.SetName("Reproducir-" + std::to_string(q + 1));
        control.SetActive(true);
        // Listens from the frame it appears in, not from a later Start.
        const auto pregunta = static_cast<std::int32_t>(q);
        control.Get<plat::Button>().onClick.Add([this, pregunta] { Reproducir(pregunta); });
    }
}

// Without the listening panel's manager, the record's Tiempo is taken in tenths: 5 gives 0.5,
// which PausaMelodica then turns into the pause.
float ReproducirPreguntasComprobadas_UI::Gap() const {
    // The gap the exam itself was heard with.
    const float tempo = objetoRutinasPE != nullptr
                            ? objetoRutinasPE->GetScript<GestionarRutinasPanelEscuchar>().tiempoEntreNotas
                            : static_cast<float>(acceso::Registro().Tiempo) * 0.1F;
    return AAUtilExamen::PausaMelodica(tempo);
}

void ReproducirPreguntasComprobadas_UI::Reproducir(std::int32_t q) {
    StopAllRoutines();
    const auto k = static_cast<std::size_t>(q);
    // The replay sounds as the question did; an answer beside it too, so only the interval differs.
    InstrumentosExamen::SonarPregunta(k);
    const IntervaloExamen& pregunta = AAValores::intervalosExamen.at(k);
    const IntervaloRespuesta& respuesta = AAValores::intervalosRespuesta.at(k);
    // Each question owns two consecutive entries: question 3 reads entries 6 and 7.
    const std::int32_t primera = AAValores::posicionesNotasAReproducir.at(2 * k);
    const std::int32_t segunda = AAValores::posicionesNotasAReproducir.at(2 * k + 1);
    const float gap = Armonico(pregunta.IndiceIntervaloActivo) ? 0.0F : Gap();
    plat::UiNode& caption = acceso::Campo(leyenda, "leyenda");
    std::vector<RotuloIdioma::Pieza> textoPreguntada = {
        texto::kLeyendaPreguntado, RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(pregunta.IndiceIntervaloActivo))};
    // A negative index means no interval was given as answer; there is nothing to compare then,
    // and only the asked one plays.
    const bool comparar = AAValores::estadoBotonComprobar == kMisRespuestas && !respuesta.RespuestaBien &&
                          respuesta.IndiceIntervaloActivo >= 0;
    plat::UiNode& banco = acceso::Campo(notas, "notas");
    const Sonido preguntado{pregunta.IndiceIntervaloActivo, MidiEn(banco, primera), MidiEn(banco, segunda)};
    if (!comparar) {
        RotuloIdioma::Escribir(caption, std::move(textoPreguntada));
        // Announced before the routine starts, so listeners know the intervals before the first
        // onNota.
        onElegir.Invoke(&Node(), "onElegir", {preguntado});
        StartRoutine(Sonar(&banco, primera, segunda, gap, &onNota));
        return;
    }
    const std::int32_t elegido = respuesta.IndiceIntervaloActivo;
    std::vector<RotuloIdioma::Pieza> textoElegida = {texto::kLeyendaTuRespuesta,
                                                     RotuloIdioma::TrasEspacio(acceso::IdDeIntervalo(elegido))};
    // Only the chosen interval may move by octaves; the asked one plays from its stored positions.
    const DosNotas elegida = NotasDe(elegido, pregunta.MidiPrimerNota);
    onElegir.Invoke(&Node(), "onElegir", {{elegido, elegida.primera, elegida.segunda}, preguntado});
    StartRoutine(Comparar(&banco, &caption, elegida, Armonico(elegido) ? 0.0F : Gap(), std::move(textoElegida), primera,
                          segunda, gap, std::move(textoPreguntada), kPausaComparacion, &onNota));
}
