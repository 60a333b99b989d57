#pragma once

#include <cstddef>

#include "platform/ScreenScript.h"

namespace historial {

// Connects the exam history to the exam while the screen tree lives: the time a
// new exam starts, and every saved check appended. Each frame it hands back what
// the history's thread has done; at the end it waits for the last writes.
class EnlaceHistorial : public plat::Script<EnlaceHistorial> {
public:
    EnlaceHistorial() = default;
    EnlaceHistorial(const EnlaceHistorial& otro);
    EnlaceHistorial& operator=(const EnlaceHistorial&) = delete;
    EnlaceHistorial(EnlaceHistorial&&) = delete;
    EnlaceHistorial& operator=(EnlaceHistorial&&) = delete;
    ~EnlaceHistorial() override;

    void OnLoad() override;
    void Update() override;

private:
    void Retirar();

    std::size_t alGenerar_ = 0;
    std::size_t alGuardar_ = 0;
    std::size_t alComprobar_ = 0;
};

}  // namespace historial
