#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace historial {

// The custom panel's button that switches on the intervals missed most in the
// history, each with the interval it is most often taken for, and the others off, by setting the cell toggles of the
// interval grid as taps would, so every cascade runs as it does for a tap. It saves nothing: the options save button
// does, as always.
class PracticarFallos_UI : public plat::Script<PracticarFallos_UI> {
public:
    plat::UiNode* padre = nullptr;  // the interval grid

    static constexpr std::size_t kMinimo = 2;
    static constexpr std::size_t kMaximo = 6;

    void Start() override;
    // Asks the history; the toggles change when its answer is back (at once without
    // a thread of the history's own).
    void PracticarFallos();
    // The grid scrolls: a cell out of sight goes to the top of the view.
    static void MostrarArriba(const plat::UiNode& grid, const plat::UiNode& celda);

private:
    void Aplicar(const std::vector<std::int32_t>& debiles);

    // Expires with this button, so a late answer finds it gone; a copy has its own.
    struct Vida {
        std::shared_ptr<bool> marca = std::make_shared<bool>(true);
        Vida() = default;
        Vida(const Vida& /*otra*/) : marca(std::make_shared<bool>(true)) {}
        Vida& operator=(const Vida&) = delete;
        Vida(Vida&&) = delete;
        Vida& operator=(Vida&&) = delete;
        ~Vida() = default;
    };
    Vida vivo_;
};

}  // namespace historial
