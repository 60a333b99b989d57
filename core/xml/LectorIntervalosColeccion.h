#pragma once

#include <string>

#include "core/registros/IntervalosColeccion.h"

class XmlLector;

// Reads the interval catalogue document (root IntervalosColeccion).
class LectorIntervalosColeccion {
public:
    // Throws CatalogoError naming recurso when texto is not such a document.
    static IntervalosColeccion Leer(const std::string& recurso, const std::string& texto);

private:
    static Intervalo LeerIntervalo(const XmlLector& lector);
};
