#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/ScreenScript.h"

// On the help line of the answer panel: when a question is tapped before any
// interval was chosen, the line flashes, so the tap is seen to need one first.
class DestacarAyuda : public plat::Script<DestacarAyuda> {
public:
    plat::Color colorNormal;
    plat::Color colorDestacado;

    // Asks every help line to flash on its next frame.
    static void Pedir() { ++pedidos_; }
    [[nodiscard]] bool Destacada() const { return destacada_; }

    void Start() override;
    void Update() override;

private:
    plat::Routine Destello();
    void Poner(bool destacada);

    static std::uint64_t pedidos_;
    std::uint64_t atendidos_ = 0;
    bool destacada_ = false;
};
