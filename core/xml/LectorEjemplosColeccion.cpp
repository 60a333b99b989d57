/*
 * Turns the text of an example catalogue into records: the document is parsed and its root name
 * checked first, then each level hands its child elements to the reader below it, from collection
 * to example to note.
 */
#include "core/xml/LectorEjemplosColeccion.h"

#include "core/xml/XmlDocumento.h"
#include "core/xml/XmlLector.h"

EjemplosColeccion LectorEjemplosColeccion::Leer(const std::string& recurso, const std::string& texto) {
    // The readers point into this document, so it must live until the last field is read; the
    // strings they return are copies.
    const XmlDocumento documento(recurso, texto);
    const XmlLector raiz = documento.Raiz("EjemplosColeccion");
    EjemplosColeccion coleccion;
    coleccion.IdEjemplosColeccion = raiz.Texto("IdEjemplosColeccion");
    coleccion.Descripcion = raiz.Texto("Descripcion");
    coleccion.Ejemplos = raiz.Lista<Ejemplo>("Ejemplos", "Ejemplo", LeerEjemplo);
    return coleccion;
}

Ejemplo LectorEjemplosColeccion::LeerEjemplo(const XmlLector& lector) {
    Ejemplo ejemplo;
    // A missing number reads as 0, but a malformed one throws.
    ejemplo.IdEjemplo = lector.Entero("IdEjemplo");
    ejemplo.Descripcion = lector.Texto("Descripcion");
    ejemplo.Notas = lector.Lista<Nota>("Notas", "Nota", LeerNota);
    return ejemplo;
}

Nota LectorEjemplosColeccion::LeerNota(const XmlLector& lector) {
    Nota nota;
    nota.IdMidi = lector.Entero("IdMidi");
    nota.PrimerOcurrencia = lector.Flag("PrimerOcurrencia");
    return nota;
}
