/*
 * Builds an XML document in memory from an Idioma and returns it as UTF-8 text. Escribir adds the
 * declaration, the root and its children in a fixed order, while the AnadirTexto overloads settle
 * whether a property gets an element and whether that element has text. EscritorCadena then
 * collects what pugixml emits on saving.
 */
#include "core/xml/EscritorIdioma.h"

#include <optional>
#include <pugixml.hpp>

namespace {

// An empty string keeps no text node, so it is written as an empty element.
void AnadirTexto(pugi::xml_node padre, const char* nombre, const std::string& valor) {
    pugi::xml_node elemento = padre.append_child(nombre);
    if (!valor.empty()) {
        elemento.text().set(valor.c_str());
    }
}

// A null property gets no element.
void AnadirTexto(pugi::xml_node padre, const char* nombre, const std::optional<std::string>& valor) {
    if (valor) {
        // The dereferenced value selects the plain string overload, so this does not call itself.
        AnadirTexto(padre, nombre, *valor);
    }
}

class EscritorCadena : public pugi::xml_writer {
public:
    // pugixml may deliver the document in several chunks, so each is appended.
    void write(const void* data, std::size_t size) override { texto.append(static_cast<const char*>(data), size); }
    std::string texto;
};

}  // namespace

std::string EscritorIdioma::Escribir(const Idioma& idioma) {
    pugi::xml_document documento;
    pugi::xml_node declaracion = documento.append_child(pugi::node_declaration);
    declaracion.append_attribute("version") = "1.0";
    declaracion.append_attribute("encoding") = "utf-8";

    pugi::xml_node raiz = documento.append_child("Idioma");
    raiz.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    raiz.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    AnadirTexto(raiz, "IdIdioma", idioma.IdIdioma);
    AnadirTexto(raiz, "Descripcion", idioma.Descripcion);
    // An absent list writes no Textos element; an empty one writes it without children.
    if (idioma.Textos) {
        pugi::xml_node textos = raiz.append_child("Textos");
        for (const std::string& texto : *idioma.Textos) {
            AnadirTexto(textos, "string", texto);
        }
    }

    EscritorCadena salida;
    documento.save(salida, "  ", pugi::format_indent, pugi::encoding_utf8);
    return salida.texto;
}
