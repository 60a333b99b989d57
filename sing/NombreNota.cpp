/*
 * Rounds the pitch to the nearest semitone, takes its name from the language's table of twelve,
 * and appends octave and cents.
 */
#include "sing/NombreNota.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

using Nombres = std::array<std::string_view, 12>;
constexpr Nombres kIngles = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
constexpr Nombres kAleman = {"C", "Cis", "D", "Es", "E", "F", "Fis", "G", "As", "A", "B", "H"};
constexpr Nombres kLatino = {"Do", "Do#", "Re", "Mib", "Mi", "Fa", "Fa#", "Sol", "Lab", "La", "Sib", "Si"};
constexpr Nombres kFrances = {"Do", "Do#", "Ré", "Mib", "Mi", "Fa", "Fa#", "Sol", "Lab", "La", "Sib", "Si"};

// Language codes without a table of their own get the English names.
const Nombres& NombresDe(const std::string& idioma) {
    if (idioma == "DE") {
        return kAleman;
    }
    if (idioma == "FR") {
        return kFrances;
    }
    if (idioma == "ES" || idioma == "PT" || idioma == "IT") {
        return kLatino;
    }
    return kIngles;
}

}  // namespace

std::string NombreNota(double midi, const std::string& idioma) {
    const auto nota = static_cast<int>(std::lround(midi));
    const auto cents = static_cast<int>(std::lround((midi - nota) * 100.0));
    // The second modulo keeps the index within 0 to 11 for negative notes too: -1 gives 11.
    const int clase = ((nota % 12) + 12) % 12;
    // For 57.2 the note is 57, class 9, octave 3: "A3 +20" in English.
    const int octava = nota / 12 - 1;
    std::string texto(NombresDe(idioma)[static_cast<std::size_t>(clase)]);
    texto += std::to_string(octava);
    texto += cents < 0 ? " -" : " +";
    texto += std::to_string(std::abs(cents));
    return texto;
}
