#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

class XmlDocumento;

// Reads the properties of one record from the child elements of its element: each
// property is the first child named exactly after it, in any order; children with
// other names are never looked at. A missing property reads as null, 0 or false.
class XmlLector {
public:
    XmlLector(const XmlDocumento& documento, pugi::xml_node elemento);

    // Element text; "" for an empty element, null when the element is missing.
    [[nodiscard]] std::optional<std::string> Texto(const char* nombre) const;
    // Decimal with an optional sign, in 32 bits; 0 when missing.
    [[nodiscard]] std::int32_t Entero(const char* nombre) const;
    // "true", "false", "1" or "0"; false when missing.
    [[nodiscard]] bool Flag(const char* nombre) const;

    // Throws the CatalogoError for a fault of property nombre: at its element, or
    // at this one when the property is missing.
    [[noreturn]] void FallarEn(const char* nombre, std::string_view detalle) const;

    // The text of this element itself (list items of strings).
    [[nodiscard]] std::string TextoPropio() const;

    // A list property: the items named nombreItem inside the child named nombre, in
    // document order; null when there is no such child. Items of a repeated list
    // element are appended, as a serializer reading into the same list would.
    template <class T, class Leer>
    [[nodiscard]] std::optional<std::vector<T>> Lista(const char* nombre, const char* nombreItem, Leer leer) const {
        std::optional<std::vector<T>> lista;
        for (const pugi::xml_node contenedor : elemento_.children(nombre)) {
            if (!lista) {
                lista.emplace();
            }
            for (const pugi::xml_node item : contenedor.children(nombreItem)) {
                lista->push_back(leer(XmlLector(*documento_, item)));
            }
        }
        return lista;
    }

private:
    const XmlDocumento* documento_;
    pugi::xml_node elemento_;
};
