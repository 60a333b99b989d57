#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A note as written on the staff: its MIDI number and its position (0 is C6, each
// step down one letter, 14 middle C).
struct NotaEscrita {
    std::int32_t midi = 0;
    std::int32_t posicion = 0;
    bool operator==(const NotaEscrita&) const = default;
};

// Spells intervals the way their names say: an interval's number counts the
// letters it spans, so m3 up from D is D-F (not D-E sharp) and A4 up from F is F-B.
class DeletreoIntervalo {
public:
    struct Intervalo {
        std::int32_t numero = 0;   // 3 for a third, 10 for a tenth
        std::int32_t primera = 0;  // MIDI of the note played first
        std::int32_t segunda = 0;  // MIDI of the note played second
    };

    // Intervals that start from the same note (or its octaves), each as its two
    // written notes in play order. The first note takes the one spelling for all of
    // them that needs the fewest accidentals; none of the notes needs more than one
    // sharp or flat. Empty when no such spelling exists.
    static std::vector<std::pair<NotaEscrita, NotaEscrita>> Escribir(const std::vector<Intervalo>& intervalos);
};
