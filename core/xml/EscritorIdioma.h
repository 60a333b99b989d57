#pragma once

#include <string>

#include "core/idioma/Idioma.h"

// Writes a language document in the layout a standard XML object serialiser gives it.
class EscritorIdioma {
public:
    // UTF-8 text: declaration, root Idioma with the xsi and xsd prefixes, two-space indentation.
    static std::string Escribir(const Idioma& idioma);
};
