#pragma once

// The fuzz targets: each takes one input as the bytes of a file and says whether
// the reader accepted it. A fault is an abort (a broken round trip) or an error of
// a kind the reader never throws; a refused input is no fault. Shared by the libFuzzer programs
// and by the unit test that replays the regression cases.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Objetivo = bool (*)(const std::uint8_t* datos, std::size_t tamano);

struct ObjetivoConNombre {
    std::string_view nombre;  // also the folder of its seeds and regression cases
    Objetivo objetivo;
};

// The save file: an accepted input, written and read again, gives the same bytes.
bool Entrenamiento(const std::uint8_t* datos, std::size_t tamano);
// The interval catalogue.
bool Intervalos(const std::uint8_t* datos, std::size_t tamano);
// The staff-example catalogue.
bool Ejemplos(const std::uint8_t* datos, std::size_t tamano);
// A language document as the language loader reads it; an accepted one, written
// as a language document and read again, gives the same document.
bool Idioma(const std::uint8_t* datos, std::size_t tamano);

// Rows of the exam history as another program could have written them (input: 'H',
// then rows of typed values). Every row is read or left out and counted, never a
// fault: the read, the count in SQL and the page's sums agree. Accepted: an exam was read.
bool Filas(const std::uint8_t* datos, std::size_t tamano);

std::span<const ObjetivoConNombre> Todos();

}  // namespace fuzz
