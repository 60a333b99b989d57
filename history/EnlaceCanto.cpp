#include "history/EnlaceCanto.h"

#include "history/RegistroCanto.h"

namespace historial {

void EnlaceCanto::OnLoad() {
    RegistroCanto::Reset();
}

// After every load hook: the exam history's thread is running by then.
void EnlaceCanto::Start() {
    RegistroCanto::Iniciar();
}

}  // namespace historial
