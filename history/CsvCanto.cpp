/*
 * Appends the sung questions to a stream that already holds the exam table, each row numbered from
 * 1.
 */
#include "history/CsvCanto.h"

#include <ostream>

#include "history/CsvHistorial.h"
#include "history/FechaLocal.h"

namespace historial {

void CsvCanto::Escribir(const std::vector<CantoRegistrado>& cantos, std::ostream& out) {
    if (cantos.empty()) {
        return;
    }
    // The exam rows end their own lines, so this leading break makes the empty line between the
    // tables.
    out << "\r\n" << kCabecera << "\r\n";
    for (std::size_t i = 0; i < cantos.size(); ++i) {
        const CantoRegistrado& c = cantos[i];
        out << i + 1 << ',' << FechaLocal::DeTicks(c.fecha).Texto() << ',' << CsvHistorial::Campo(c.intervalo.id) << ','
            << c.midiPrimera << ',' << c.centsPrimera << ',' << c.centsSegunda << ',' << c.centsSegunda - c.centsPrimera
            << ',' << c.desvio << ',' << c.tolerancia << ',' << (c.bien ? "yes" : "no") << "\r\n";
    }
}

}  // namespace historial
