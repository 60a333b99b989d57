#pragma once

#include <cstdint>
#include <deque>
#include <set>

// Notices for the user, shown by the notification banner: the raiser sets
// idNotificacion to the text, raises mostrarNotificacion and activates the node
// "Notificacion". A notice raised while that node is not in the tree (or is still
// showing another notice) waits and is shown as soon as the banner is free, so a
// notice of the start-up appears after the first frame.
class AvisoUsuario {
public:
    AvisoUsuario() = delete;

    static constexpr const char* kNodo = "Notificacion";

    static void Avisar(std::int32_t idTexto);
    // Once per cause: a notice already given is not given again until Olvidar.
    static void AvisarUnaVez(std::int32_t idTexto);
    static void Olvidar(std::int32_t idTexto);
    // Raises the first waiting notice when the banner is there and free; every frame.
    static void MostrarPendientes();

    [[nodiscard]] static const std::deque<std::int32_t>& Pendientes();
    static void Reset();

private:
    // Made on first use: AAValores::Reset runs during static initialisation.
    static std::deque<std::int32_t>& Cola();
    static std::set<std::int32_t>& Dados();
};
