#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// How a slider's float reaches the record and its label.
namespace slider {

// Toward zero, as the record keeps whole numbers; a value past the 32-bit range
// (a slider authored wider than that) is held at its end.
inline std::int32_t Truncar(float valor) {
    const double t = std::trunc(static_cast<double>(valor));
    if (std::isnan(t)) {
        return 0;
    }
    constexpr double maximo = std::numeric_limits<std::int32_t>::max();
    constexpr double minimo = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t > maximo ? maximo : (t < minimo ? minimo : t));
}

// The shortest decimal that reads back as the same float: 5 for 5.0, 2.5 for 2.5.
inline std::string Decimal(float valor) {
    char buffer[32];
    const auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    return ec == std::errc() ? std::string(buffer, fin) : std::to_string(valor);
}

}  // namespace slider
