#pragma once

#include <string>

#include "core/idioma/Idioma.h"

// Reads a language document (root Idioma; Textos holds one string element per text).
class LectorIdioma {
public:
    // Throws CatalogoError naming recurso when texto is not such a document.
    static Idioma Leer(const std::string& recurso, const std::string& texto);
};
