/*
 * Turns intervals given as MIDI numbers into staff positions. Escribir tries the shared first note
 * as natural, sharp and flat; each try fixes a letter, counts letters to the second note and
 * compares that letter's natural pitch with the wanted one. The fitting try with the fewest
 * accidentals wins.
 */
#include "staff/DeletreoIntervalo.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::array<std::int32_t, 7> kSemitonos = {0, 2, 4, 5, 7, 9, 11};
constexpr std::int32_t kLetras = 7;
constexpr std::int32_t kPosicionDoCentral = 14;
constexpr std::int32_t kOctavaDoCentral = 4;

// Rounds down for negative a too, where plain division goes toward zero: -1 by 7 gives -1. b must
// be positive.
std::int32_t Dividir(std::int32_t a, std::int32_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int32_t Modulo(std::int32_t a, std::int32_t b) {
    return ((a % b) + b) % b;
}

// A "grado" counts letters from C of octave 0: C4 is 28, D4 29.
std::int32_t NaturalDe(std::int32_t grado) {
    // D4 is grado 29: octave 4, letter 1, so 12 * 5 + 2 = 62.
    const std::int32_t octava = Dividir(grado, kLetras);
    return 12 * (octava + 1) + kSemitonos[static_cast<std::size_t>(Modulo(grado, kLetras))];
}

NotaEscrita Escrita(std::int32_t midi, std::int32_t grado) {
    // Positions grow downward, grados upward: C6 is 42, so 14 - 14 = 0.
    return {midi, kPosicionDoCentral - (grado - kOctavaDoCentral * kLetras)};
}

}  // namespace

std::vector<std::pair<NotaEscrita, NotaEscrita>> DeletreoIntervalo::Escribir(const std::vector<Intervalo>& intervalos) {
    if (intervalos.empty()) {
        return {};
    }
    // The first note's letter, tried as a natural, then sharp, then flat.
    std::vector<std::pair<NotaEscrita, NotaEscrita>> mejor;
    std::int32_t menos = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t alteracion : {0, 1, -1}) {
        // MIDI 61 has class 1 as a natural, which no letter has; as a sharp it gives 0 (C), as a
        // flat 2 (D).
        const std::int32_t clase = Modulo(intervalos.front().primera - alteracion, 12);
        std::int32_t letra = -1;
        for (std::size_t l = 0; l < kSemitonos.size(); ++l) {
            if (kSemitonos[l] == clase) {
                letra = static_cast<std::int32_t>(l);
            }
        }
        if (letra < 0) {
            continue;
        }
        std::vector<std::pair<NotaEscrita, NotaEscrita>> escritas;
        std::int32_t cuenta = 0;
        bool cabe = true;
        for (const Intervalo& i : intervalos) {
            if (i.numero < 1 || Modulo(i.primera - alteracion, 12) != clase) {
                cabe = false;
                break;
            }
            // The octave comes from the pitch without its accidental: 60 tried as a sharp is 59, B
            // of octave 3.
            const std::int32_t grado1 = (Dividir(i.primera - alteracion, 12) - 1) * kLetras + letra;
            const std::int32_t pasos = i.numero - 1;
            const std::int32_t grado2 = i.segunda >= i.primera ? grado1 + pasos : grado1 - pasos;
            const std::int32_t alteracion2 = i.segunda - NaturalDe(grado2);
            if (std::abs(alteracion2) > 1) {
                cabe = false;
                break;
            }
            cuenta += std::abs(alteracion) + std::abs(alteracion2);
            escritas.emplace_back(Escrita(i.primera, grado1), Escrita(i.segunda, grado2));
        }
        // On a tie the earlier try stays, so natural beats sharp and sharp beats flat.
        if (cabe && cuenta < menos) {
            menos = cuenta;
            mejor = std::move(escritas);
        }
    }
    return mejor;
}
