/*
 * Parses a language document and copies its fields and texts into an Idioma.
 */
#include "core/xml/LectorIdioma.h"

#include "core/xml/XmlDocumento.h"
#include "core/xml/XmlLector.h"

Idioma LectorIdioma::Leer(const std::string& recurso, const std::string& texto) {
    const XmlDocumento documento(recurso, texto);
    const XmlLector raiz = documento.Raiz("Idioma");
    Idioma idioma;
    idioma.IdIdioma = raiz.Texto("IdIdioma");
    idioma.Descripcion = raiz.Texto("Descripcion");
    // An empty string element still adds "", so the texts after it keep their positions.
    idioma.Textos =
        raiz.Lista<std::string>("Textos", "string", [](const XmlLector& item) { return item.TextoPropio(); });
    return idioma;
}
