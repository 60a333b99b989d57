/*
 * Keeps one list of listeners for three exam events and calls the matching ones in order of
 * subscription. Subscribing returns an id that Retirar takes to remove the entry. The event
 * methods run the listeners directly and return when the last has finished.
 */
#include "core/AvisosExamen.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace {

enum class Suceso { Generado, Guardando, Comprobado };

struct Suscripcion {
    std::size_t id;
    Suceso suceso;
    AvisosExamen::Oyente oyente;
};

std::vector<Suscripcion>& Suscripciones() {
    static std::vector<Suscripcion> todas;
    return todas;
}

std::size_t Suscribir(Suceso suceso, AvisosExamen::Oyente oyente) {
    // Counts up from 1 and is not wound back by Retirar, so an old id does not come to mean a
    // newer listener.
    static std::size_t siguiente = 0;
    Suscripciones().push_back({++siguiente, suceso, std::move(oyente)});
    return siguiente;
}

void Avisar(Suceso suceso) {
    // A copy: a listener may withdraw while it is told.
    const std::vector<Suscripcion> ahora = Suscripciones();
    for (const Suscripcion& s : ahora) {
        if (s.suceso != suceso) {
            continue;
        }
        // Inside the loop, so the listeners after a throwing one are still told.
        try {
            s.oyente();
        } catch (const std::exception& e) {
            plat::Log::Error(std::string("exam listener: ") + e.what());
        }
    }
}

}  // namespace

std::size_t AvisosExamen::AlGenerar(Oyente oyente) {
    return Suscribir(Suceso::Generado, std::move(oyente));
}

std::size_t AvisosExamen::AlGuardar(Oyente oyente) {
    return Suscribir(Suceso::Guardando, std::move(oyente));
}

std::size_t AvisosExamen::AlComprobar(Oyente oyente) {
    return Suscribir(Suceso::Comprobado, std::move(oyente));
}

void AvisosExamen::Retirar(std::size_t id) {
    // An id that is not in the list removes nothing.
    std::erase_if(Suscripciones(), [id](const Suscripcion& s) { return s.id == id; });
}

void AvisosExamen::Generado() {
    Avisar(Suceso::Generado);
}

void AvisosExamen::Guardando() {
    Avisar(Suceso::Guardando);
}

void AvisosExamen::Comprobado() {
    Avisar(Suceso::Comprobado);
}
