#pragma once

#include <string>

#include "core/registros/EjemplosColeccion.h"

class XmlLector;

// Reads the staff-example catalogue document (root EjemplosColeccion).
class LectorEjemplosColeccion {
public:
    // Throws CatalogoError naming recurso when texto is not such a document.
    static EjemplosColeccion Leer(const std::string& recurso, const std::string& texto);

private:
    static Ejemplo LeerEjemplo(const XmlLector& lector);
    static Nota LeerNota(const XmlLector& lector);
};
