/*
 * Queues text ids first in, first out, and hands them one at a time to the banner node through
 * AAValores. Avisar tries to show at once; what cannot be shown stays in Cola for a later
 * MostrarPendientes. Dados only filters repeats for AvisarUnaVez.
 */
#include "core/AvisoUsuario.h"

#include "core/AAValores.h"
#include "platform/App.h"

std::deque<std::int32_t>& AvisoUsuario::Cola() {
    static std::deque<std::int32_t> cola;
    return cola;
}

std::set<std::int32_t>& AvisoUsuario::Dados() {
    static std::set<std::int32_t> dados;
    return dados;
}

void AvisoUsuario::Avisar(std::int32_t idTexto) {
    Cola().push_back(idTexto);
    MostrarPendientes();
}

void AvisoUsuario::AvisarUnaVez(std::int32_t idTexto) {
    // insert gives false for an id already in the set, so a repeat queues nothing.
    if (Dados().insert(idTexto).second) {
        Avisar(idTexto);
    }
}

void AvisoUsuario::Olvidar(std::int32_t idTexto) {
    Dados().erase(idTexto);
}

void AvisoUsuario::MostrarPendientes() {
    if (Cola().empty() || plat::App::Current() == nullptr) {
        return;
    }
    plat::UiNode* banner = plat::App::Current()->Root().FindAny(kNodo);
    // An active banner is still showing the notice before: this one waits its turn.
    if (banner == nullptr || banner->ActiveSelf()) {
        return;
    }
    // Both values are set before SetActive, so code run by the activation finds them.
    AAValores::idNotificacion = Cola().front();
    Cola().pop_front();
    AAValores::mostrarNotificacion = true;
    banner->SetActive(true);
}

const std::deque<std::int32_t>& AvisoUsuario::Pendientes() {
    return Cola();
}

void AvisoUsuario::Reset() {
    Cola().clear();
    Dados().clear();
}
