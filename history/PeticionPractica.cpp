/*
 * Hands one list over through a single shared slot, where a later Pedir replaces an untaken one.
 */
#include "history/PeticionPractica.h"

#include <utility>

namespace historial {
namespace {
std::optional<std::vector<std::int32_t>>& Pedida() {
    static std::optional<std::vector<std::int32_t>> pedida;
    return pedida;
}
}  // namespace

void PeticionPractica::Pedir(std::vector<std::int32_t> intervalos) {
    Pedida() = std::move(intervalos);
}

std::optional<std::vector<std::int32_t>> PeticionPractica::Tomar() {
    std::optional<std::vector<std::int32_t>> pedida = std::move(Pedida());
    // A moved-from optional still holds a value, so it is emptied explicitly.
    Pedida().reset();
    return pedida;
}

}  // namespace historial
