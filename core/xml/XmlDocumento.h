#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

class XmlLector;

// One catalogue resource parsed as XML. It keeps the resource name and the text
// so that every error can say where it happened.
class XmlDocumento {
public:
    // Throws CatalogoError unless texto is one well-formed document with a single root element.
    XmlDocumento(std::string recurso, std::string texto);
    XmlDocumento(const XmlDocumento&) = delete;
    XmlDocumento& operator=(const XmlDocumento&) = delete;

    // The root element; throws CatalogoError unless it is named nombreClase.
    [[nodiscard]] XmlLector Raiz(std::string_view nombreClase) const;

    // Throws the CatalogoError for a fault found at elemento.
    [[noreturn]] void Fallar(pugi::xml_node elemento, std::string_view detalle) const;

    // Line number (from 1) of a byte offset into the text.
    [[nodiscard]] std::size_t Linea(std::ptrdiff_t offset) const;

private:
    // donde says which element, or is empty when the fault lies outside every element.
    [[noreturn]] void Fallar(std::ptrdiff_t offset, const std::string& donde, std::string_view detalle) const;
    void ComprobarNivelSuperior() const;

    std::string recurso_;
    std::string texto_;
    pugi::xml_document documento_;
};
