/*
 * Ties the shared exam history to one loaded script: loading resets and starts it and subscribes
 * to three exam notices, each frame applies its results, and destruction unsubscribes before
 * ending it.
 */
#include "history/EnlaceHistorial.h"

#include "core/AvisosExamen.h"
#include "history/RegistroHistorial.h"

namespace historial {

// A copy listens only once it is loaded itself.
EnlaceHistorial::EnlaceHistorial(const EnlaceHistorial& otro) : plat::Script<EnlaceHistorial>(otro) {}

// Zero means this object never subscribed, as with a copy that was not loaded, so destroying it
// must not end the shared history.
EnlaceHistorial::~EnlaceHistorial() {
    if (alGenerar_ != 0) {
        Retirar();
        RegistroHistorial::Terminar();
    }
}

void EnlaceHistorial::OnLoad() {
    // Dropped first, so loading twice does not leave two subscriptions.
    Retirar();
    RegistroHistorial::Reset();
    RegistroHistorial::Iniciar();
    alGenerar_ = AvisosExamen::AlGenerar([] { RegistroHistorial::AlGenerarExamen(); });
    alGuardar_ = AvisosExamen::AlGuardar([] { RegistroHistorial::AlGuardarExamen(); });
    alComprobar_ = AvisosExamen::AlComprobar([] { RegistroHistorial::AlComprobarExamen(); });
}

void EnlaceHistorial::Update() {
    RegistroHistorial::Aplicar();
}

void EnlaceHistorial::Retirar() {
    if (alGenerar_ != 0) {
        AvisosExamen::Retirar(alGenerar_);
        AvisosExamen::Retirar(alGuardar_);
        AvisosExamen::Retirar(alComprobar_);
        alGenerar_ = 0;
        alGuardar_ = 0;
        alComprobar_ = 0;
    }
}

}  // namespace historial
