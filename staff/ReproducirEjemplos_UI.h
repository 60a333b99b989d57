#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Plays the notated examples of the theory pages through the note players: the
// steps one after another with the exam's gap, the notes of a chord together,
// each note head lit while its step sounds. One example at a time: a second tap
// on the playing one stops it, a tap on another switches to it, and an example
// whose page is no longer shown stops. Lives on a node that stays active while
// the pages come and go.
class ReproducirEjemplos_UI : public plat::Script<ReproducirEjemplos_UI> {
public:
    struct Ejemplo {
        plat::UiNode* pentagrama = nullptr;            // the staff: its "Posiciones" hold the note heads
        plat::UiNode* icono = nullptr;                 // text label of the control's play or stop sign, or none
        std::vector<std::vector<std::int32_t>> pasos;  // MIDI numbers of each step, lowest first
        // The drawn step whose heads light for each step played; none: step i is drawn step i.
        std::vector<std::size_t> luces;
    };

    plat::UiNode* notas = nullptr;  // the NoteBank, its players named by MIDI number
    plat::Color colorTinta;         // a note head at rest
    plat::Color colorSonando;       // a note head while it sounds
    // Seconds between two steps: the gap between the notes of a melodic question.
    std::function<float()> gap;

    static constexpr const char* kSignoReproducir = "\u25B6";
    static constexpr const char* kSignoDetener = "\u25A0";

    // Registers an example; returns its number for Alternar.
    std::size_t Agregar(Ejemplo ejemplo);
    // Tap on the control of example k.
    void Alternar(std::size_t k);
    void Detener();
    // The example sounding, or -1.
    [[nodiscard]] std::int32_t Sonando() const { return sonando_; }

    void Update() override;

private:
    [[nodiscard]] std::vector<std::vector<plat::UiNode*>> CabezasPorPaso(const Ejemplo& ejemplo) const;
    void Iluminar(const std::vector<plat::UiNode*>& cabezas, const plat::Color& color) const;
    static void Signo(const Ejemplo& ejemplo, const char* signo);
    static std::size_t Luz(const Ejemplo& ejemplo, std::size_t paso);
    plat::Routine Tocar(std::size_t k);

    std::vector<Ejemplo> ejemplos_;
    std::int32_t sonando_ = -1;
    std::vector<std::int32_t> suenan_;  // NoteBank positions started by the example sounding
};
