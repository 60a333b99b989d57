#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "drill/SesionPractica.h"
#include "drill/SorteoPractica.h"
#include "history/PreguntaRegistrada.h"
#include "platform/Geometry.h"
#include "platform/Routine.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace practica {

// The drill beside the exam: one question at a time with its answer buttons at
// once, right or wrong told at once (after a wrong one the right interval sounds
// again from the same first note), a running score; a session of a fixed number
// of questions drawn by SorteoPractica, with a listen-only block after every ten
// questions and at the end that plays each interval missed since the last block
// three times, labelled. Its answers go to the history marked as
// a drill; the record and its counters are never touched. On the root, so it sees
// its panel leave: a session left half way keeps the answers given, and so does
// one the app's end interrupts (handed to the history before its last writes).
class PracticarIntervalos_UI : public plat::Script<PracticarIntervalos_UI> {
public:
    PracticarIntervalos_UI() = default;
    PracticarIntervalos_UI(const PracticarIntervalos_UI&) = default;
    PracticarIntervalos_UI& operator=(const PracticarIntervalos_UI&) = delete;
    PracticarIntervalos_UI(PracticarIntervalos_UI&&) = delete;
    PracticarIntervalos_UI& operator=(PracticarIntervalos_UI&&) = delete;
    ~PracticarIntervalos_UI() override;

    plat::UiNode* panel = nullptr;               // the drill's panel
    plat::UiNode* notas = nullptr;               // the note bank
    plat::UiNode* respuestas = nullptr;          // the grid of answer buttons
    plat::UiNode* plantillaRespuesta = nullptr;  // an answer button to clone
    plat::UiNode* contador = nullptr;            // "Question 3 / 30"
    plat::UiNode* puntuacion = nullptr;          // "Score: 2 / 3"
    plat::UiNode* mensaje = nullptr;             // what to do, right or wrong, what sounds
    plat::UiNode* repetir = nullptr;             // hear the question again
    plat::UiNode* empezar = nullptr;             // start a session
    plat::UiNode* opciones = nullptr;            // the session's length, shown between sessions
    plat::UiNode* largo = nullptr;               // slider: questions per session
    plat::UiNode* etiquetaLargo = nullptr;       // "Questions: 30"
    // The message's colours: as authored, after a right answer, after a wrong one.
    plat::Color colorTexto{};
    plat::Color colorBien{};
    plat::Color colorMal{};

    static constexpr int kPreguntas = SesionPractica::kPreguntas;
    static constexpr int kEscuchaCada = SesionPractica::kEscuchaCada;
    static constexpr int kVecesEscucha = SesionPractica::kVecesEscucha;
    // Seconds: after a right answer, before the right interval after a wrong one,
    // and after the last note of what sounds.
    static constexpr float kTrasBien = 0.8F;
    static constexpr float kAntesDeCorregir = 0.5F;
    static constexpr float kTrasSonar = 1.2F;

    enum class Estado { Listo, Pregunta, Respuesta, Escucha, Fin };

    void OnLoad() override;
    void Start() override;
    void Update() override;

    void Empezar();
    void Responder(std::int32_t intervalo);
    void Repetir();

    [[nodiscard]] Estado EstadoActual() const { return estado_; }
    [[nodiscard]] const std::vector<std::int32_t>& Intervalos() const { return intervalos_; }

private:
    void Abrir();
    void Cerrar();
    void Construir();
    void Siguiente();
    void Terminar();
    void Guardar();
    void Habilitar(bool si);
    void MostrarPuntuacion();
    void MostrarLargo();
    [[nodiscard]] float Gap(std::int32_t intervalo) const;
    void Nota(std::int32_t midi);
    [[nodiscard]] std::int32_t Segunda(std::int32_t intervalo, std::int32_t primera) const;

    plat::Routine Sonar(std::int32_t intervalo, std::int32_t primera);
    plat::Routine TrasRespuesta(bool bien);
    // The listen-only block; the session goes on after it unless it is the last.
    plat::Routine Escucha(std::vector<std::int32_t> fallados, bool alFinal);

    bool visible_ = false;
    Estado estado_ = Estado::Listo;
    std::vector<std::int32_t> intervalos_;
    // The history's most frequent confusions among the drill's intervals, most frequent first.
    std::vector<std::pair<std::int32_t, std::int32_t>> semillas_;
    std::optional<SorteoPractica> sorteo_;
    std::vector<historial::PreguntaRegistrada> preguntas_;
    std::vector<std::int32_t> falladosBloque_;  // missed since the last listen-only block, in order
    int total_ = kPreguntas;
    int bien_ = 0;
    std::int32_t actual_ = -1;
    std::int32_t primera_ = 0;
    std::int64_t inicio_ = 0;
    // The history's call at the app's end; a copy (a clone) is not called.
    struct Aviso {
        std::size_t id = 0;
        Aviso() = default;
        Aviso(const Aviso& /*otro*/) {}
        Aviso& operator=(const Aviso&) = delete;
        Aviso(Aviso&&) = delete;
        Aviso& operator=(Aviso&&) = delete;
        ~Aviso() = default;
    };
    Aviso alTerminar_;
    // Expires with this script, so a late answer of the history finds it gone.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace practica
