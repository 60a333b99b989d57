/*
 * Flashes a help line through a shared request counter: Pedir raises it, and each instance
 * compares it with its own atendidos_ on Update, so several requests between two frames give one
 * flash.
 */
#include "exam/DestacarAyuda.h"

#include "platform/TextLabel.h"
#include "platform/UiNode.h"

std::uint64_t DestacarAyuda::pedidos_ = 0;

namespace {
constexpr float kEncendido = 0.35F;
constexpr float kApagado = 0.15F;
constexpr float kFinal = 1.4F;
}  // namespace

void DestacarAyuda::Start() {
    // Requests made before this line started count as served.
    atendidos_ = pedidos_;
}

void DestacarAyuda::Update() {
    if (atendidos_ == pedidos_) {
        return;
    }
    atendidos_ = pedidos_;
    // A new request restarts the flash from its beginning.
    StopAllRoutines();
    StartRoutine(Destello());
}

plat::Routine DestacarAyuda::Destello() {
    Poner(true);
    co_await plat::WaitSeconds{kEncendido};
    Poner(false);
    co_await plat::WaitSeconds{kApagado};
    Poner(true);
    co_await plat::WaitSeconds{kFinal};
    Poner(false);
}

void DestacarAyuda::Poner(bool destacada) {
    destacada_ = destacada;
    auto& label = Node().Get<plat::TextLabel>();
    label.color = destacada ? colorDestacado : colorNormal;
    label.bold = destacada;
}
