#pragma once

#include <cstddef>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// On a node that never hides. Draws the keyboard focus: an outline around the focused control while the
// keyboard moves it (none after a tap). The exam's own ring over the question
// tiles takes its place where it shows.
class AnilloTeclado : public plat::Script<AnilloTeclado> {
public:
    AnilloTeclado() = default;
    AnilloTeclado(const AnilloTeclado& other);
    AnilloTeclado& operator=(const AnilloTeclado&) = delete;
    AnilloTeclado(AnilloTeclado&&) = delete;
    AnilloTeclado& operator=(AnilloTeclado&&) = delete;
    ~AnilloTeclado() override;

    plat::UiNode* anillo = nullptr;        // the outline, a node of its own drawn over everything
    plat::UiNode* anilloExamen = nullptr;  // the exam's ring over the question tiles

    void Start() override;
    void Update() override;

    // The ring lies this far outside the control it frames.
    static constexpr float kMargen = 8;

private:
    void Dibujar();

    std::size_t oyente_ = 0;
};
