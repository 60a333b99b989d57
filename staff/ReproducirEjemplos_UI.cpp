/*
 * Plays registered examples step by step through the bank's audio players and lights the matching
 * note heads. Alternar handles a tap: it stops whatever plays, then starts the Tocar routine
 * unless the tapped example was the one playing. Tocar picks the heads of each step through Luz
 * and records the players it starts in suenan_, from which Detener silences them. sonando_ holds
 * the playing example or -1, and Update checks it against the staff's visibility.
 */
#include "staff/ReproducirEjemplos_UI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace {

// The NoteBank position of a MIDI note, looked up by name as the exam does.
std::int32_t Posicion(const plat::UiNode& notas, std::int32_t midi) {
    // A missing note throws with the bank's path instead of being skipped in silence.
    const plat::UiNode* nota = notas.FindChild(std::to_string(midi));
    if (nota == nullptr) {
        throw plat::MissingError(notas.Path() + ": no note " + std::to_string(midi));
    }
    return nota->SiblingIndex();
}

struct Cabeza {
    float x = 0;
    std::size_t posicion = 0;
    plat::UiNode* nodo = nullptr;
};

}  // namespace

std::size_t ReproducirEjemplos_UI::Agregar(Ejemplo ejemplo) {
    // Add examples while none is playing: Tocar keeps a reference into this vector across its
    // waits, and growth may move the elements.
    ejemplos_.push_back(std::move(ejemplo));
    return ejemplos_.size() - 1;
}

void ReproducirEjemplos_UI::Alternar(std::size_t k) {
    // Read before Detener, which sets sonando_ back to -1.
    const bool eraEste = sonando_ == static_cast<std::int32_t>(k);
    Detener();
    if (eraEste || k >= ejemplos_.size()) {
        return;
    }
    sonando_ = static_cast<std::int32_t>(k);
    Signo(ejemplos_[k], kSignoDetener);
    StartRoutine(Tocar(k));
}

void ReproducirEjemplos_UI::Detener() {
    // The routine ends first, so it cannot start another step while the players are being stopped.
    StopAllRoutines();
    if (sonando_ < 0) {
        return;
    }
    const Ejemplo& ejemplo = ejemplos_[static_cast<std::size_t>(sonando_)];
    for (const auto& paso : CabezasPorPaso(ejemplo)) {
        Iluminar(paso, colorTinta);
    }
    const plat::UiNode& banco = acceso::Campo(notas, "notas");
    for (const std::int32_t posicion : suenan_) {
        // suenan_ holds every note since the start, repeats included, so many of these have
        // already faded out or been stopped.
        if (const auto& jugador = acceso::HijoEn(banco, posicion).Get<plat::AudioPlayer>(); jugador.IsPlaying()) {
            jugador.Stop();
        }
    }
    suenan_.clear();
    Signo(ejemplo, kSignoReproducir);
    sonando_ = -1;
}

void ReproducirEjemplos_UI::Signo(const Ejemplo& ejemplo, const char* signo) {
    if (ejemplo.icono != nullptr) {
        acceso::Herramienta().CambiarTextoATexto_UI(*ejemplo.icono, signo);
    }
}

std::size_t ReproducirEjemplos_UI::Luz(const Ejemplo& ejemplo, std::size_t paso) {
    // When luces is given it needs an entry for each played step, as at() throws past its end.
    return ejemplo.luces.empty() ? paso : ejemplo.luces.at(paso);
}

void ReproducirEjemplos_UI::Update() {
    // Turning the page or going back hides the staff: its example stops with it.
    if (sonando_ >= 0 && !ejemplos_[static_cast<std::size_t>(sonando_)].pentagrama->ActiveInHierarchy()) {
        Detener();
    }
}

std::vector<std::vector<plat::UiNode*>> ReproducirEjemplos_UI::CabezasPorPaso(const Ejemplo& ejemplo) const {
    // The drawn heads in reading order: left to right, and in a chord from the lowest
    // position up (a second's upper note stands right of the lower one anyway).
    std::vector<Cabeza> cabezas;
    const plat::UiNode* posiciones = acceso::Campo(ejemplo.pentagrama, "pentagrama").FindAny("Posiciones");
    // An empty result tells Tocar to play without lights.
    if (posiciones == nullptr) {
        return {};
    }
    for (std::size_t p = 0; p < posiciones->ChildCount(); ++p) {
        const plat::UiNode& posicion = posiciones->Child(p);
        for (std::size_t i = 0; i < posicion.ChildCount(); ++i) {
            plat::UiNode& hijo = posicion.Child(i);
            if (hijo.Name() == "Redonda" && hijo.ActiveSelf()) {
                cabezas.push_back({hijo.rect.anchoredPosition.x, p, &hijo});
            }
        }
    }
    // At equal x the larger position comes first, which is the lower note.
    std::sort(cabezas.begin(), cabezas.end(),
              [](const Cabeza& a, const Cabeza& b) { return a.x != b.x ? a.x < b.x : a.posicion > b.posicion; });
    std::vector<std::vector<plat::UiNode*>> pasos;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < ejemplo.pasos.size(); ++i) {
        // Each drawn step once, as its first played step holds its notes.
        if (Luz(ejemplo, i) != pasos.size()) {
            // pasos.size() is the next drawn step due. With luces {0, 1, 0, 2}, played steps 0, 1
            // and 3 claim heads, while step 2 goes back to drawn step 0 and claims none.
            continue;
        }
        const auto& paso = ejemplo.pasos[i];
        std::vector<plat::UiNode*>& estas = pasos.emplace_back();
        // If fewer heads are drawn than notes listed, the last steps get short or empty lists.
        for (std::size_t n = 0; n < paso.size() && siguiente < cabezas.size(); ++n) {
            estas.push_back(cabezas[siguiente++].nodo);
        }
    }
    return pasos;
}

void ReproducirEjemplos_UI::Iluminar(const std::vector<plat::UiNode*>& cabezas, const plat::Color& color) const {
    for (plat::UiNode* cabeza : cabezas) {
        cabeza->Get<plat::Image>().color = color;
        // The accidental belongs to its note and lights with it.
        for (std::size_t i = 0; i < cabeza->ChildCount(); ++i) {
            if (plat::Image* signo = cabeza->Child(i).Find<plat::Image>()) {
                signo->color = color;
            }
        }
    }
}

plat::Routine ReproducirEjemplos_UI::Tocar(std::size_t k) {
    const Ejemplo& ejemplo = ejemplos_[k];
    // Heads and pause are read once, so a changed gap takes effect the next time an example is
    // played.
    const auto cabezas = CabezasPorPaso(ejemplo);
    const float pausa = gap ? gap() : 1.0F;
    const plat::UiNode& banco = acceso::Campo(notas, "notas");
    // An example without a staff of its own (a song's leap) lights nothing.
    const auto de = [&](std::size_t paso) {
        return cabezas.empty() ? std::vector<plat::UiNode*>{} : cabezas.at(Luz(ejemplo, paso));
    };
    for (std::size_t i = 0; i < ejemplo.pasos.size(); ++i) {
        if (i > 0) {
            // The old step goes dark before the new one lights; the other way round, two steps in
            // a row sharing heads would end up unlit.
            Iluminar(de(i - 1), colorTinta);
        }
        Iluminar(de(i), colorSonando);
        // No wait between these notes, so a chord sounds together.
        for (const std::int32_t midi : ejemplo.pasos[i]) {
            const std::int32_t posicion = Posicion(banco, midi);
            acceso::HijoEn(banco, posicion).Get<plat::AudioPlayer>().Play();
            suenan_.push_back(posicion);
        }
        co_await plat::WaitSeconds{pausa};
    }
    if (!cabezas.empty()) {
        Iluminar(cabezas.back(), colorTinta);
    }
    // At the natural end the last notes are left to ring; just Detener cuts them.
    suenan_.clear();
    Signo(ejemplo, kSignoReproducir);
    sonando_ = -1;
}
