#include "history/Transaccion.h"

#include "history/ErrorHistorial.h"

namespace historial {

Transaccion::Transaccion(const BaseDatos& db) : db_(db) {
    db_.Ejecutar("BEGIN IMMEDIATE");
}

Transaccion::~Transaccion() {
    if (!hecha_) {
        try {
            db_.Ejecutar("ROLLBACK");
        } catch (const ErrorHistorial&) {
            // A failed statement may have rolled back already.
        }
    }
}

void Transaccion::Confirmar() {
    db_.Ejecutar("COMMIT");
    hecha_ = true;
}

}  // namespace historial
