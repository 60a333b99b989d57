#include "history/EnlaceHistorial.h"

#include "core/AvisosExamen.h"
#include "history/RegistroHistorial.h"

namespace historial {

// A copy listens only once it is loaded itself.
EnlaceHistorial::EnlaceHistorial(const EnlaceHistorial& otro) : plat::Script<EnlaceHistorial>(otro) {}

EnlaceHistorial::~EnlaceHistorial() {
    Retirar();
}

void EnlaceHistorial::OnLoad() {
    Retirar();
    RegistroHistorial::Reset();
    alGenerar_ = AvisosExamen::AlGenerar([] { RegistroHistorial::AlGenerarExamen(); });
    alComprobar_ = AvisosExamen::AlComprobar([] { RegistroHistorial::AlComprobarExamen(); });
}

void EnlaceHistorial::Retirar() {
    if (alGenerar_ != 0) {
        AvisosExamen::Retirar(alGenerar_);
        AvisosExamen::Retirar(alComprobar_);
        alGenerar_ = 0;
        alComprobar_ = 0;
    }
}

}  // namespace historial
