#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Listeners.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// After the check, a small play control for every question tile, on a layer laid
// over the question grid (the tiles themselves keep their label and mark). A
// control plays its question as it was asked; in the own-answers view a wrongly
// answered question plays the chosen interval from the same first note, a pause,
// then the asked one, with a caption saying which is which. Listening here counts
// no listen and changes no statistic. The controls, the caption and a replay
// belong to their exam: a new exam ends them, whether or not this panel shows.
class ReproducirPreguntasComprobadas_UI : public plat::Script<ReproducirPreguntasComprobadas_UI> {
public:
    plat::UiNode* preguntas = nullptr;  // the question-button container, followed cell for cell
    plat::UiNode* botonReproducir =
        nullptr;                      // template of a control: a button, carries ReproducirPreguntaComprobada_UI
    plat::UiNode* notas = nullptr;    // the NoteBank
    plat::UiNode* leyenda = nullptr;  // text label of the caption
    plat::UiNode* objetoRutinasPE = nullptr;  // the listening panel's manager: the gap the exam was played with

    // What a control sounds, interval by interval in play order: its catalogue index and MIDI notes.
    struct Sonido {
        std::int32_t indice = 0;
        std::int32_t primera = 0;
        std::int32_t segunda = 0;
    };
    // A tile was chosen (none when the controls go).
    plat::Listeners<const std::vector<Sonido>&> onElegir;
    // The n-th note of those, in play order, starts.
    plat::Listeners<std::int32_t> onNota;

    // Seconds between the chosen and the asked interval.
    static constexpr float kPausaComparacion = 1.5F;

    void Start() override;
    void Update() override;
    // Click of the control of question q.
    void Reproducir(std::int32_t q);

private:
    void NuevoExamen();
    void Seguir();
    void Construir(std::size_t n);
    [[nodiscard]] float Gap() const;

    // The subscription to new exams, withdrawn with the script; a copy starts without one.
    struct Aviso {
        std::size_t id = 0;
        Aviso() = default;
        Aviso(const Aviso& /*other*/) {}
        Aviso& operator=(const Aviso&) = delete;
        Aviso(Aviso&&) = delete;
        Aviso& operator=(Aviso&&) = delete;
        ~Aviso();
    };
    Aviso alGenerar_;
    bool reconstruir_ = false;
};
