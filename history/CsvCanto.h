#pragma once

#include <iosfwd>
#include <vector>

#include "history/CantoRegistrado.h"

namespace historial {

// The sung questions as the export's second table: after the exams' rows an empty
// line, this header and one row per sung question, oldest first; nothing at all
// while none was sung, so an export without singing reads as before. The sung
// notes are in cents over MIDI note 0 (5720 is A3 twenty cents sharp).
class CsvCanto {
public:
    static constexpr const char* kCabecera =
        "sung,taken,asked,first_note,sung_first,sung_second,sung_interval,cents_off,tolerance,right";

    static void Escribir(const std::vector<CantoRegistrado>& cantos, std::ostream& out);
};

}  // namespace historial
