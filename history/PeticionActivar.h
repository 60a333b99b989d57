#pragma once

#include <cstdint>
#include <optional>

namespace historial {

// The interval the progress page's "add an interval" asks the custom panel to
// switch on: left here before the panel is shown, taken by the panel's
// ActivarPedido_UI when it opens. Frame thread only.
class PeticionActivar {
public:
    static void Pedir(std::int32_t intervalo);
    // What was asked since the last call, once.
    static std::optional<std::int32_t> Tomar();
};

}  // namespace historial
