#pragma once

#include <cstdint>
#include <string>

namespace historial {

// An interval as the history keeps it: its catalogue index and the label it had
// then, so the history reads the same after the catalogue changes. Index -1: none.
struct IntervaloRegistrado {
    std::int32_t indice = -1;
    std::string id;

    bool operator==(const IntervaloRegistrado&) const = default;
};

}  // namespace historial
