#include "exam/AtajosTeclado.h"

#include <algorithm>
#include <string>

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
// The number key's mark in an answer button's upper left corner.

bool Tecla(plat::Key key) {
    return plat::Svc().KeyWentDown(key);
}

// The key presses the control; once it has, no other control sees it in this frame.
bool PulsarCon(plat::Key key, plat::UiNode& control) {
    plat::App* app = plat::App::Current();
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
    const plat::Hit hit = plat::EventSystem::HitTest(app->Root(), control.WorldRect().Center());
    if (hit.control != &control) {
        return false;
    }
    control.Get<plat::Button>().Click();
    return true;
}

void AtajosTeclado::Update() {
    SeguirFoco();
    if (acceso::Campo(panelEscuchar, "panelEscuchar").ActiveInHierarchy() && !focoAjeno_) {
        Escuchar();
    }
    if (acceso::Campo(panelEntrenar, "panelEntrenar").ActiveInHierarchy()) {
        Entrenar();
    }
    DibujarAnillo();
}

// The keyboard focus on a question tile (or its replay control) is the ring's
// question; on any other control the shortcuts of Space, Enter and the arrows
// leave the keys to it.
void AtajosTeclado::SeguirFoco() {
    plat::App* app = plat::App::Current();
    const plat::UiNode* foco = app != nullptr && app->Focus().Shown() ? app->Focus().Focused() : nullptr;
    focoAjeno_ = false;
    if (foco == nullptr) {
        return;
    }
    const plat::UiNode* padre = foco->Parent();
    if (padre == gridPreguntas || (padre != nullptr && padre == capaRepaso)) {
        // The ring takes it over, with the exam's keys.
        foco_ = static_cast<int>(foco->SiblingIndex());
        visible_ = true;
        app->Focus().Yield();
        return;
    }
    focoAjeno_ = true;
    visible_ = false;
}

void AtajosTeclado::Escuchar() {
    PulsarCon(plat::Key::Space, acceso::Campo(buttonEscuchar, "buttonEscuchar"));
    PulsarCon(plat::Key::Enter, acceso::Campo(buttonResponder, "buttonResponder"));
}

void AtajosTeclado::Entrenar() {
    SeguirPreguntas();
    MostrarNumeros();
    if (PulsarCon(plat::Key::N, acceso::Campo(buttonNuevoExamen, "buttonNuevoExamen")) || Repetir()) {
        return;
    }
    if (focoAjeno_) {
        Numeros();
        return;
    }
    if (PulsarCon(plat::Key::Enter, acceso::Campo(buttonComprobar, "buttonComprobar"))) {
        return;
    }
    static constexpr std::pair<plat::Key, int> kFlechas[] = {
        {plat::Key::Left, -1}, {plat::Key::Right, 1}, {plat::Key::Up, 0}, {plat::Key::Down, 0}};
    for (const auto& [tecla, paso] : kFlechas) {
        if (Tecla(tecla)) {
            plat::App::Current()->Events().TakeKey(tecla);
            const int fila = tecla == plat::Key::Up ? -columnas : columnas;
            Mover(paso != 0 ? paso : fila);
            break;
        }
    }
    Numeros();
}

// While the keyboard is in use, each of the first nine answer buttons shows its number key.
void AtajosTeclado::MostrarNumeros() {
    plat::App* app = plat::App::Current();
    const bool teclado = app != nullptr && app->Focus().KeyboardInUse();
    plat::UiNode& respuestas = acceso::Campo(gridRespuestas, "gridRespuestas");
    int visto = 0;
    for (std::size_t i = 0; i < respuestas.ChildCount(); ++i) {
        plat::UiNode& celda = respuestas.Child(i);
        if (!celda.ActiveSelf() || celda.ChildCount() == 0) {
            continue;
        }
        const int k = visto++;
        const bool mostrar = teclado && k < 9;
        plat::UiNode& boton = celda.Child(0);
        plat::UiNode* marca = boton.FindChild("Tecla-Numero");
        if (marca == nullptr && !mostrar) {
            continue;
        }
        if (marca == nullptr) {
            marca = &acceso::Campo(plantillaNumero, "plantillaNumero").CloneInto(boton);
        }
        marca->Get<plat::TextLabel>().text = std::to_string(k + 1);
        marca->SetActive(mostrar);
    }
}

// R plays the checked question in the ring again, as a tap on its replay control would.
bool AtajosTeclado::Repetir() {
    if (capaRepaso == nullptr || !Tecla(plat::Key::R) || foco_ >= static_cast<int>(capaRepaso->ChildCount())) {
        return false;
    }
    return PulsarCon(plat::Key::R, capaRepaso->Child(static_cast<std::size_t>(foco_)));
}

void AtajosTeclado::Numeros() {
    for (int k = 0; k < 9; ++k) {
        if (Tecla(kNumeros[k])) {
            plat::App::Current()->Events().TakeKey(kNumeros[k]);
            Elegir(k);
            return;
        }
    }
}

// A new exam rebuilds the question tiles: the focus starts again at the first.
void AtajosTeclado::SeguirPreguntas() {
    const plat::UiNode& grid = acceso::Campo(gridPreguntas, "gridPreguntas");
    const plat::UiNode* primera = grid.ChildCount() > 0 ? &grid.Child(0) : nullptr;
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
        if (destino >= 0 && destino < n) {
            foco_ = destino;
        }
    }
    visible_ = true;
    MostrarEnVista(acceso::Campo(gridPreguntas, "gridPreguntas").Child(static_cast<std::size_t>(foco_)));
    Enfocar();
}

// The keyboard focus goes with the ring: to the tile, or after the check to its replay control.
void AtajosTeclado::Enfocar() {
    plat::App* app = plat::App::Current();
    if (app == nullptr) {
        return;
    }
    const auto k = static_cast<std::size_t>(foco_);
    plat::UiNode& preguntas = acceso::Campo(gridPreguntas, "gridPreguntas");
    if (capaRepaso != nullptr && k < capaRepaso->ChildCount()) {
        app->Focus().Set(&capaRepaso->Child(k));
    } else if (k < preguntas.ChildCount()) {
        app->Focus().Set(&preguntas.Child(k));
    }
    // Drawn by the ring, and its keys stay the exam's.
    app->Focus().Yield();
}

void AtajosTeclado::Elegir(int k) {
    plat::UiNode& respuestas = acceso::Campo(gridRespuestas, "gridRespuestas");
    int visto = 0;
    plat::UiNode* boton = nullptr;
    for (std::size_t i = 0; i < respuestas.ChildCount() && boton == nullptr; ++i) {
        plat::UiNode& celda = respuestas.Child(i);
        if (celda.ActiveSelf() && celda.ChildCount() > 0 && visto++ == k) {
            boton = &celda.Child(0);
        }
    }
    if (boton == nullptr) {
        return;
    }
    MostrarEnVista(*boton);
    if (!Pulsar(*boton)) {
        return;
    }
    plat::UiNode& preguntas = acceso::Campo(gridPreguntas, "gridPreguntas");
    const int n = static_cast<int>(preguntas.ChildCount());
    if (foco_ >= n) {
        return;
    }
    visible_ = true;
    plat::UiNode& pregunta = preguntas.Child(static_cast<std::size_t>(foco_));
    MostrarEnVista(pregunta);
    if (Pulsar(pregunta) && foco_ + 1 < n) {
        ++foco_;
        MostrarEnVista(preguntas.Child(static_cast<std::size_t>(foco_)));
    }
    Enfocar();
}

// Scrolls the node's view so the whole node shows, then lays the tree out again
// so that the tap that may follow finds it where it is drawn.
void AtajosTeclado::MostrarEnVista(plat::UiNode& nodo) {
    plat::App* app = plat::App::Current();
    if (plat::Layout::ScrollIntoView(nodo) && app != nullptr) {
        app->LayoutNow();
    }
}

void AtajosTeclado::DibujarAnillo() {
    plat::UiNode& ring = acceso::Campo(anillo, "anillo");
    const plat::UiNode& preguntas = acceso::Campo(gridPreguntas, "gridPreguntas");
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
