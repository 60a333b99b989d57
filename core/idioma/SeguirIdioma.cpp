#include "core/idioma/SeguirIdioma.h"

namespace {
// Counts the loads; 1 before the first, so that a new follower draws once.
std::uint64_t& Cargas() {
    static std::uint64_t cargas = 1;
    return cargas;
}
}  // namespace

void SeguirIdioma::Avanzar() {
    ++Cargas();
}

bool SeguirIdioma::Cambio() {
    if (visto_ == Cargas()) {
        return false;
    }
    visto_ = Cargas();
    return true;
}
