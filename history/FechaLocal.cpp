#include "history/FechaLocal.h"

#include <cstdio>

namespace historial {
namespace {
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDiasHasta1970 = 719'162;
}  // namespace

std::int64_t FechaLocal::Dia(std::int64_t ticks) {
    std::int64_t dia = ticks / kTicksPorDia;
    if (ticks % kTicksPorDia < 0) {
        --dia;
    }
    return dia;
}

FechaLocal FechaLocal::DeTicks(std::int64_t ticks) {
    const std::int64_t dia = Dia(ticks);
    // The time of day from the remainder: dia * kTicksPorDia leaves the range near its ends.
    std::int64_t resto = ticks % kTicksPorDia;
    if (resto < 0) {
        resto += kTicksPorDia;
    }
    std::int64_t segundos = resto / kTicksPorSegundo;
    // Civil date from a day count (days since 1970 shifted to an era starting in March).
    const std::int64_t z = dia - kDiasHasta1970 + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    FechaLocal f;
    f.dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    f.mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    f.anio = static_cast<int>(yoe + era * 400 + (f.mes <= 2 ? 1 : 0));
    f.hora = static_cast<int>(segundos / 3600);
    segundos %= 3600;
    f.minuto = static_cast<int>(segundos / 60);
    f.segundo = static_cast<int>(segundos % 60);
    return f;
}

bool FechaLocal::Valida(std::int64_t ticks) {
    return ticks >= 0 && ticks < kTicksHasta10000;
}

std::string FechaLocal::Texto() const {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", anio, mes, dia, hora, minuto, segundo);
    return texto;
}

}  // namespace historial
