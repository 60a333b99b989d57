/*
 * Turns keys into presses on the listening and training panels, and moves a focus of its own over
 * the question tiles. Each press goes through Pulsar, which clicks a control only where a tap at
 * its centre would reach it. Nodes are therefore scrolled into view and laid out before they are
 * pressed. The ring is drawn last in Update, so it shows the focus as this frame's keys left it.
 */
#include "scene/AtajosTeclado.h"

#include <algorithm>

#include "core/Acceso.h"
#include "platform/App.h"
#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/Layout.h"
#include "platform/LayoutGroups.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

namespace {

constexpr plat::Key kNumeros[] = {plat::Key::Digit1, plat::Key::Digit2, plat::Key::Digit3,
                                  plat::Key::Digit4, plat::Key::Digit5, plat::Key::Digit6,
                                  plat::Key::Digit7, plat::Key::Digit8, plat::Key::Digit9};
// The ring lies this far outside the tile it frames.
constexpr float kMargenAnillo = 8;

bool Tecla(plat::Key key) {
    return plat::Svc().KeyWentDown(key);
}

// The key presses the control; once it has, no other control sees it in this frame.
bool PulsarCon(plat::Key key, plat::UiNode& control) {
    plat::App* app = plat::App::Current();
    // The order matters: the key is looked at first, and it is taken only after the press went
    // through, so a key that pressed nothing stays available to others.
    if (app == nullptr || !Tecla(key) || !AtajosTeclado::Pulsar(control)) {
        return false;
    }
    app->Events().TakeKey(key);
    return true;
}

}  // namespace

bool AtajosTeclado::Pulsar(plat::UiNode& control) {
    plat::App* app = plat::App::Current();
    if (app == nullptr || !plat::EventSystem::Interactable(control)) {
        return false;
    }
    // A hit test from the root finds whatever lies on top at the centre. A control that is covered
    // or scrolled out of view is not the one hit, and the key does nothing, as a tap there would.
    const plat::Hit hit = plat::EventSystem::HitTest(app->Root(), control.WorldRect().Center());
    if (hit.control != &control) {
        return false;
    }
    control.Get<plat::Button>().Click();
    return true;
}

void AtajosTeclado::Update() {
    if (acceso::Campo(panelEscuchar, "panelEscuchar").ActiveInHierarchy()) {
        Escuchar();
    }
    if (acceso::Campo(panelEntrenar, "panelEntrenar").ActiveInHierarchy()) {
        Entrenar();
    }
    DibujarAnillo();
}

void AtajosTeclado::Escuchar() {
    PulsarCon(plat::Key::Space, acceso::Campo(buttonEscuchar, "buttonEscuchar"));
    PulsarCon(plat::Key::Enter, acceso::Campo(buttonResponder, "buttonResponder"));
}

void AtajosTeclado::Entrenar() {
    // Comes before any key is handled, so that a move or an answer never works with a position
    // from the previous set of tiles.
    SeguirPreguntas();
    // Once one of these buttons was pressed the other keys wait, since the click may have changed
    // the tiles.
    if (PulsarCon(plat::Key::Enter, acceso::Campo(buttonComprobar, "buttonComprobar")) ||
        PulsarCon(plat::Key::N, acceso::Campo(buttonNuevoExamen, "buttonNuevoExamen"))) {
        return;
    }
    if (Tecla(plat::Key::Left)) {
        Mover(-1);
    } else if (Tecla(plat::Key::Right)) {
        Mover(1);
    } else if (Tecla(plat::Key::Up)) {
        // One row up is `columnas` tiles back in the flat child order.
        Mover(-columnas);
    } else if (Tecla(plat::Key::Down)) {
        Mover(columnas);
    }
    for (int k = 0; k < 9; ++k) {
        if (Tecla(kNumeros[k])) {
            Elegir(k);
            // One answer a frame: a second digit pressed in the same frame is ignored.
            return;
        }
    }
}

// A new exam rebuilds the question tiles: the focus starts again at the first.
void AtajosTeclado::SeguirPreguntas() {
    const plat::UiNode& grid = acceso::Campo(gridPreguntas, "gridPreguntas");
    const plat::UiNode* primera = grid.ChildCount() > 0 ? &grid.Child(0) : nullptr;
    // The first child's address stands for the whole set of tiles; an emptied grid gives null and
    // resets the focus as well.
    if (primera != primera_) {
        primera_ = primera;
        foco_ = 0;
    }
}

void AtajosTeclado::Mover(int paso) {
    const int n = static_cast<int>(acceso::Campo(gridPreguntas, "gridPreguntas").ChildCount());
    if (n == 0) {
        return;
    }
    // The first key only shows where the focus is.
    if (visible_) {
        const int destino = foco_ + paso;
        // A step past either end is dropped, not clamped: with 10 tiles and 5 columns, Down from 7
        // would give 12, so the focus stays at 7.
        if (destino >= 0 && destino < n) {
            foco_ = destino;
        }
    }
    visible_ = true;
    MostrarEnVista(acceso::Campo(gridPreguntas, "gridPreguntas").Child(static_cast<std::size_t>(foco_)));
}

// Gives the k-th visible answer to the focused question: it presses the answer, then the question
// tile, then moves on to the next tile. Any press that fails ends the sequence there.
void AtajosTeclado::Elegir(int k) {
    plat::UiNode& respuestas = acceso::Campo(gridRespuestas, "gridRespuestas");
    int visto = 0;
    plat::UiNode* boton = nullptr;
    for (std::size_t i = 0; i < respuestas.ChildCount() && boton == nullptr; ++i) {
        plat::UiNode& celda = respuestas.Child(i);
        // Only active cells with a child are counted, because the increment is reached last. With
        // cells 0 and 2 active and 1 hidden, k = 1 picks cell 2.
        if (celda.ActiveSelf() && celda.ChildCount() > 0 && visto++ == k) {
            boton = &celda.Child(0);
        }
    }
    if (boton == nullptr) {
        return;
    }
    // Scrolled first, as Pulsar tests the centre and would refuse a button outside its view.
    MostrarEnVista(*boton);
    if (!Pulsar(*boton)) {
        return;
    }
    plat::UiNode& preguntas = acceso::Campo(gridPreguntas, "gridPreguntas");
    const int n = static_cast<int>(preguntas.ChildCount());
    // The answer stays pressed, but there is no tile to give it to.
    if (foco_ >= n) {
        return;
    }
    visible_ = true;
    plat::UiNode& pregunta = preguntas.Child(static_cast<std::size_t>(foco_));
    MostrarEnVista(pregunta);
    // The focus advances only if the tile took the press, and stays on the last tile.
    if (Pulsar(pregunta) && foco_ + 1 < n) {
        ++foco_;
        MostrarEnVista(preguntas.Child(static_cast<std::size_t>(foco_)));
    }
}

// Scrolls the node's view so the whole node shows, then lays the tree out again
// so that the tap that may follow finds it where it is drawn.
void AtajosTeclado::MostrarEnVista(plat::UiNode& nodo) {
    plat::App* app = plat::App::Current();
    // No new layout is needed when nothing was scrolled.
    if (plat::Layout::ScrollIntoView(nodo) && app != nullptr) {
        app->LayoutNow();
    }
}

void AtajosTeclado::DibujarAnillo() {
    plat::UiNode& ring = acceso::Campo(anillo, "anillo");
    const plat::UiNode& preguntas = acceso::Campo(gridPreguntas, "gridPreguntas");
    // The count is checked again because the grid may have shrunk since the focus was set, and
    // Child is called with this index below.
    const bool mostrar = visible_ && acceso::Campo(panelEntrenar, "panelEntrenar").ActiveInHierarchy() &&
                         foco_ < static_cast<int>(preguntas.ChildCount());
    if (!mostrar) {
        ring.SetActive(false);
        return;
    }
    const plat::UiNode& pregunta = preguntas.Child(static_cast<std::size_t>(foco_));
    const plat::Rect& r = pregunta.WorldRect();
    const plat::Rect& clip = pregunta.ClipRect();
    // A tile scrolled partly out of its view shows no ring rather than one over the next panel part.
    const bool entera = clip.Intersect(r) == r;
    ring.SetActive(entera);
    const plat::Rect base = ring.Parent() != nullptr ? ring.Parent()->WorldRect() : plat::Rect{};
    ring.rect.anchoredPosition = {r.x - base.x - kMargenAnillo, r.y - base.y - kMargenAnillo};
    ring.rect.sizeDelta = {r.w + 2 * kMargenAnillo, r.h + 2 * kMargenAnillo};
}
