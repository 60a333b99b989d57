/*
 * Parses a resource and refuses all but a single root element, then hands out readers on that
 * tree. Faults found while parsing, in the root check or later by a reader end in the same private
 * Fallar, which turns a byte offset into a line number by counting breaks in the kept text.
 * Readers point back to this object, so it must outlive them.
 */
#include "core/xml/XmlDocumento.h"

#include <algorithm>
#include <utility>

#include "core/xml/CatalogoError.h"
#include "core/xml/XmlLector.h"

namespace {

// The last element the parser opened before it stopped.
pugi::xml_node UltimoElemento(const pugi::xml_document& documento) {
    pugi::xml_node ultimo;
    pugi::xml_node nodo = documento.root();
    // Each turn steps to the last element child, passing over trailing text and comments. If a
    // holds b and then c, the path is a, c. With no element at all the result is a null node,
    // which the constructor tests for.
    for (;;) {
        pugi::xml_node hijo = nodo.last_child();
        while (hijo && hijo.type() != pugi::node_element) {
            hijo = hijo.previous_sibling();
        }
        if (!hijo) {
            return ultimo;
        }
        ultimo = hijo;
        nodo = hijo;
    }
}

}  // namespace

XmlDocumento::XmlDocumento(std::string recurso, std::string texto)
    : recurso_(std::move(recurso)), texto_(std::move(texto)) {
    // parse_fragment keeps top-level text and extra roots, so they can be refused below.
    const pugi::xml_parse_result resultado = documento_.load_buffer(
        texto_.data(), texto_.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!resultado) {
        const pugi::xml_node ultimo = UltimoElemento(documento_);
        // The partial tree cannot tell whether that element was closed, hence "in or after".
        Fallar(resultado.offset, ultimo ? "in or after element <" + std::string(ultimo.name()) + ">" : "",
               std::string("not well-formed XML (") + resultado.description() + ")");
    }
    ComprobarNivelSuperior();
}

void XmlDocumento::ComprobarNivelSuperior() const {
    pugi::xml_node raiz;
    for (const pugi::xml_node nodo : documento_.children()) {
        const pugi::xml_node_type tipo = nodo.type();
        if (tipo == pugi::node_pcdata || tipo == pugi::node_cdata) {
            // Point at the stray text itself, not at the line break before it.
            const std::size_t blancos = std::string_view(nodo.value()).find_first_not_of(" \t\r\n");
            const std::ptrdiff_t salto = blancos == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(blancos);
            Fallar(nodo.offset_debug() + salto, "", "not well-formed XML (text outside the root element)");
        }
        if (tipo == pugi::node_element) {
            if (raiz) {
                Fallar(nodo, "not well-formed XML (a second root element)");
            }
            raiz = nodo;
        }
    }
    // With parse_fragment an empty text or one holding just comments parses without error, so it
    // has to be refused here; the reported line is the last one.
    if (!raiz) {
        Fallar(static_cast<std::ptrdiff_t>(texto_.size()), "", "not well-formed XML (no root element)");
    }
}

XmlLector XmlDocumento::Raiz(std::string_view nombreClase) const {
    // The constructor has ensured exactly one top-level element, so this node is never null.
    const pugi::xml_node raiz = documento_.document_element();
    if (nombreClase != raiz.name()) {
        Fallar(raiz, "the root element must be <" + std::string(nombreClase) + ">");
    }
    return {*this, raiz};
}

void XmlDocumento::Fallar(pugi::xml_node elemento, std::string_view detalle) const {
    Fallar(elemento.offset_debug(), "element <" + std::string(elemento.name()) + ">", detalle);
}

void XmlDocumento::Fallar(std::ptrdiff_t offset, const std::string& donde, std::string_view detalle) const {
    throw CatalogoError(recurso_ + ": line " + std::to_string(Linea(offset)) + ", " +
                        (donde.empty() ? std::string("outside any element") : donde) + ": " + std::string(detalle));
}

std::size_t XmlDocumento::Linea(std::ptrdiff_t offset) const {
    // A negative offset is raised to 0 before the cast; cast first, it would become a huge number
    // and point at the last line.
    const std::size_t fin = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), texto_.size());
    std::size_t linea = 1;
    for (std::size_t i = 0; i < fin; ++i) {
        // CR LF, LF and a lone CR each end a line.
        if (texto_[i] == '\n' || (texto_[i] == '\r' && (i + 1 >= texto_.size() || texto_[i + 1] != '\n'))) {
            ++linea;
        }
    }
    return linea;
}
