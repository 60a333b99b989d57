#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace historial {

// The intervals a view asks the drill to start with (the progress page's "practise
// these"): left here before the drill's panel is shown, taken by the drill when it
// opens. Frame thread only.
class PeticionPractica {
public:
    static void Pedir(std::vector<std::int32_t> intervalos);
    // What was asked since the last call, once.
    static std::optional<std::vector<std::int32_t>> Tomar();
};

}  // namespace historial
