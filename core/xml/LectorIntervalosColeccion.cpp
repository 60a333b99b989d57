/*
 * Parses the interval catalogue, checks its root name and copies each interval element into a
 * record, in document order.
 */
#include "core/xml/LectorIntervalosColeccion.h"

#include "core/xml/XmlDocumento.h"
#include "core/xml/XmlLector.h"

IntervalosColeccion LectorIntervalosColeccion::Leer(const std::string& recurso, const std::string& texto) {
    const XmlDocumento documento(recurso, texto);
    const XmlLector raiz = documento.Raiz("IntervalosColeccion");
    IntervalosColeccion coleccion;
    coleccion.Descripcion = raiz.Texto("Descripcion");
    // A missing Intervalos element leaves the list null, while one without items gives an empty
    // list.
    coleccion.Intervalos = raiz.Lista<Intervalo>("Intervalos", "Intervalo", LeerIntervalo);
    return coleccion;
}

Intervalo LectorIntervalosColeccion::LeerIntervalo(const XmlLector& lector) {
    Intervalo intervalo;
    intervalo.IdIntervalo = lector.Texto("IdIntervalo");
    // Text that is no 32-bit integer throws here, which abandons the whole catalogue rather than
    // dropping one interval.
    intervalo.Grado = lector.Entero("Grado");
    intervalo.Modo = lector.Texto("Modo");
    intervalo.Orden = lector.Texto("Orden");
    intervalo.Formacion = lector.Texto("Formacion");
    intervalo.Distancia = lector.Entero("Distancia");
    return intervalo;
}
