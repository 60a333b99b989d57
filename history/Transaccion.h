#pragma once

#include "history/BaseDatos.h"

namespace historial {

// An open transaction on the history, ended with a rollback unless it was committed.
class Transaccion {
public:
    explicit Transaccion(const BaseDatos& db);
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    Transaccion(Transaccion&&) = delete;
    Transaccion& operator=(Transaccion&&) = delete;
    ~Transaccion();
    void Confirmar();

private:
    const BaseDatos& db_;
    bool hecha_ = false;
};

}  // namespace historial
