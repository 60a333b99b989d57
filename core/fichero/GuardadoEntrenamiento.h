#pragma once

#include "core/registros/IntervalosEntrenamiento.h"

// Saving the training record without ever losing it: a save that fails leaves the
// record in memory as it is, says so in the log and tells the user once per cause
// (no space, no permission, anything else); the next save that goes through keeps
// everything and lets the next failure be told again.
class GuardadoEntrenamiento {
public:
    GuardadoEntrenamiento() = delete;

    static void Guardar(const IntervalosEntrenamiento& registro);
    // The file at the save path could not be read and stays where it is: this run
    // writes nothing over it.
    static void ProtegerFicheroNoLeido();
    static void Reset();

private:
    static bool protegido_;
};
