#pragma once

#include <string>

// A pitch as the student reads it in their language: the nearest note's name
// with its octave and the signed cents off it, "A3 +20" (German "H" for B,
// Do Re Mi in the Romance languages).
std::string NombreNota(double midi, const std::string& idioma);
