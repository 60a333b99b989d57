#pragma once

#include <cstdint>
#include <string>

namespace historial {

// A local date and time taken apart from ticks (100 ns since 0001-01-01 00:00,
// proleptic Gregorian), the form the platform's local-time service gives.
struct FechaLocal {
    int anio = 1;
    int mes = 1;
    int dia = 1;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;

    static constexpr std::int64_t kTicksPorSegundo = 10'000'000;
    static constexpr std::int64_t kTicksPorDia = 86'400 * kTicksPorSegundo;

    // Ticks of 10000-01-01 00:00: the years a date of the history may have are 1 to 9999.
    static constexpr std::int64_t kTicksHasta10000 = 3'652'059 * kTicksPorDia;

    // Defined for every value; years outside 1-9999 come out as they are.
    static FechaLocal DeTicks(std::int64_t ticks);
    // A date the history can hold: years 1 to 9999.
    static bool Valida(std::int64_t ticks);
    // Days since 0001-01-01: equal for two times of the same calendar day.
    static std::int64_t Dia(std::int64_t ticks);
    // "2026-03-02 09:15:00".
    [[nodiscard]] std::string Texto() const;
};

}  // namespace historial
