#pragma once

#include <cstdint>

// The answer to the question at the same position; the generator sets -1 (unanswered).
struct IntervaloRespuesta {
    std::int32_t IndiceIntervaloActivo = 0;
    bool RespuestaBien = false;

    bool operator==(const IntervaloRespuesta&) const = default;
};
