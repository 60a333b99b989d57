#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "pitch/NoteSegmenter.h"
#include "pitch/PitchTracker.h"
#include "platform/Random.h"
#include "platform/ScreenScript.h"
#include "platform/TextLabel.h"
#include "sing/JuicioCanto.h"

// The singing exercise, on the root so that it also sees the panel leave: the
// microphone is open only while the panel is shown. A question names the
// interval, plays its first note, then listens for two held notes and judges
// their difference against the tolerance in the settings (Ajustes). The questions
// are drawn from a generator of its own, seeded from the run's seed, so the exam's
// draws stay as they are. Without a microphone it says why it cannot run.
class CantarIntervalo_UI : public plat::Script<CantarIntervalo_UI> {
public:
    plat::UiNode* panel = nullptr;
    plat::UiNode* notas = nullptr;  // the piano's players, MIDI 36 first
    plat::TextLabel* consigna = nullptr;
    plat::TextLabel* tono = nullptr;
    plat::TextLabel* resultado = nullptr;
    plat::TextLabel* juicio = nullptr;
    plat::UiNode* escuchando = nullptr;  // the listening sign
    plat::UiNode* traza = nullptr;       // its children are the trace's dots
    plat::UiNode* banda = nullptr;       // where the second note belongs
    plat::UiNode* repetir = nullptr;     // the replay button, shown with a result
    float altoTraza = 400;
    float anchoTraza = 1000;
    // Told of every judged question (the scene hands it to the history): the
    // question, the two sung notes (MIDI), the judgement and the tolerance it used.
    std::function<void(const PreguntaCanto&, double, double, const JuicioCanto&, double)> alJuzgar;

    // Seconds the piano's note is left to sound before the voice counts.
    static constexpr double kSuenaPiano = 1.2;
    // Seconds the result stays before the next question.
    static constexpr double kMuestraResultado = 1.5;
    // Seconds the replayed trace shows before the piano plays the interval.
    static constexpr double kPausaRepetir = 1.0;

    void Update() override;
    // The question's trace again, then the right interval from the student's first note.
    void Repetir();

private:
    enum class Fase { Cerrado, SinMicrofono, Piano, Primera, Segunda, Juzgado };

    void Abrir();
    void Cerrar();
    void NuevaPregunta();
    void Escuchar();
    void AlTerminarNota(const pitch::SungNote& nota);
    void MostrarTono(const pitch::PitchFrame& frame);
    void DibujarTraza() const;
    void EscribirConsigna() const;
    [[nodiscard]] std::vector<PreguntaCanto> Preguntas() const;
    plat::Random& Azar();

    Fase fase_ = Fase::Cerrado;
    std::optional<pitch::PitchTracker> tracker_;
    pitch::NoteSegmenter segmenter_;
    std::vector<float> muestras_;
    std::deque<double> recientes_;  // the last voiced pitches, for a steady readout
    std::deque<double> puntos_;     // the trace, NaN where unvoiced
    std::deque<double> cantado_;    // the trace of the question's singing
    double ultimaVoz_ = -1.0;
    double desde_ = 0.0;
    plat::Random azar_;
    bool sembrado_ = false;
    PreguntaCanto pregunta_;
    std::optional<double> primera_;
    bool congelada_ = false;  // the trace shows the replayed singing
};
