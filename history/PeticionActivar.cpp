/*
 * One slot shared by the whole program: Pedir overwrites an interval not yet taken, and Tomar
 * empties the slot as it reads it.
 */
#include "history/PeticionActivar.h"

namespace historial {
namespace {
std::optional<std::int32_t>& Pedido() {
    static std::optional<std::int32_t> pedido;
    return pedido;
}
}  // namespace

void PeticionActivar::Pedir(std::int32_t intervalo) {
    Pedido() = intervalo;
}

std::optional<std::int32_t> PeticionActivar::Tomar() {
    const std::optional<std::int32_t> pedido = Pedido();
    Pedido().reset();
    return pedido;
}

}  // namespace historial
