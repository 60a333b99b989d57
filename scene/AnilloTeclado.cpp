/*
 * Fits the outline to the focused control, both when the focus changes and on every frame, since a
 * control can also move, scroll or hide while it keeps the focus.
 */
#include "scene/AnilloTeclado.h"

#include "platform/App.h"
#include "platform/UiNode.h"

// The listener's id is not copied: the copy keeps 0, registers its own in Start, and so never
// removes the original's on destruction.
AnilloTeclado::AnilloTeclado(const AnilloTeclado& other)
    : plat::Script<AnilloTeclado>(other), anillo(other.anillo), anilloExamen(other.anilloExamen) {}

AnilloTeclado::~AnilloTeclado() {
    // The listener captures this object, so it has to go first; with no app left there is nothing
    // to remove it from.
    if (plat::App* app = plat::App::Current(); app != nullptr && oyente_ != 0) {
        app->Focus().Remove(oyente_);
    }
}

void AnilloTeclado::Start() {
    if (plat::App* app = plat::App::Current(); app != nullptr && oyente_ == 0) {
        // Moved with the focus at once, not a frame later.
        oyente_ = app->Focus().OnChange([this](plat::UiNode* /*control*/) { Dibujar(); });
    }
}

void AnilloTeclado::Update() {
    Dibujar();
}

void AnilloTeclado::Dibujar() {
    plat::App* app = plat::App::Current();
    const plat::UiNode* foco = app != nullptr && app->Focus().Shown() ? app->Focus().Focused() : nullptr;
    const bool examen = anilloExamen != nullptr && anilloExamen->ActiveInHierarchy();
    if (anillo == nullptr) {
        return;
    }
    plat::UiNode& ring = *anillo;
    if (foco == nullptr || examen || !foco->ActiveInHierarchy()) {
        ring.SetActive(false);
        return;
    }
    const plat::Rect& r = foco->WorldRect();
    const plat::Rect base = ring.Parent() != nullptr ? ring.Parent()->WorldRect() : plat::Rect{};
    // Positions are relative to the ring's parent: a control at x 100 under a parent at 20 gives
    // 100 - 20 - 8 = 72, and a width of 50 becomes 66.
    ring.rect.anchoredPosition = {r.x - base.x - kMargen, r.y - base.y - kMargen};
    ring.rect.sizeDelta = {r.w + 2 * kMargen, r.h + 2 * kMargen};
    ring.SetActive(true);
}
