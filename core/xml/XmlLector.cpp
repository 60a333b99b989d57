/*
 * Turns the child elements of one record into typed values. TextoDe gathers the text, a strict
 * parser answers nullopt for a bad form, and the reader's method then raises the error through the
 * document, which knows the resource name and the line. A reader holds just a pointer to the
 * document and a node handle, so it is cheap to create for each list item but must not outlive the
 * document.
 */
#include "core/xml/XmlLector.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/xml/XmlDocumento.h"

namespace {

// XML Schema collapses white space around integers and flags.
std::string_view Recortar(std::string_view texto) {
    constexpr std::string_view blancos = " \t\r\n";
    const std::size_t inicio = texto.find_first_not_of(blancos);
    // Without this case substr would throw for blank text, as inicio would lie past the end.
    if (inicio == std::string_view::npos) {
        return {};
    }
    // For two blanks, "12" and one blank, inicio is 2 and the last kept position 3, so 3 - 2 + 1 =
    // 2 characters remain.
    return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

bool EsCifra(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::int32_t> LeerEntero(std::string_view texto) {
    texto = Recortar(texto);
    const bool conSigno = !texto.empty() && (texto.front() == '+' || texto.front() == '-');
    const std::string_view cifras = conSigno ? texto.substr(1) : texto;
    // Checking the digits after the sign refuses "+-7": once the plus is removed below, from_chars
    // would accept the remaining "-7". A lone sign fails too, because cifras is empty.
    if (cifras.empty() || !std::all_of(cifras.begin(), cifras.end(), EsCifra)) {
        return std::nullopt;
    }
    // from_chars knows only the minus sign.
    if (texto.front() == '+') {
        texto.remove_prefix(1);
    }
    std::int32_t valor = 0;
    const char* const fin = texto.data() + texto.size();
    const auto [resto, error] = std::from_chars(texto.data(), fin, valor);
    // Digits alone do not ensure the range: 2147483648 gets this far and is refused, while
    // -2147483648 fits.
    if (error != std::errc{} || resto != fin) {
        return std::nullopt;
    }
    return valor;
}

// The comparison is case-sensitive, so "True" is refused.
std::optional<bool> LeerFlag(std::string_view texto) {
    texto = Recortar(texto);
    if (texto == "true" || texto == "1") {
        return true;
    }
    if (texto == "false" || texto == "0") {
        return false;
    }
    return std::nullopt;
}

// A bad value can be the whole rest of a broken file; the message shows its start.
std::string Citar(std::string_view valor) {
    constexpr std::size_t maximo = 40;
    std::string cita = "\"";
    // A value of 40 bytes is quoted whole; from 41 on, the first 40 are followed by dots.
    cita.append(valor.substr(0, maximo)).append(valor.size() > maximo ? "...\"" : "\"");
    return cita;
}

// Text and CDATA pieces join up; comments and child elements are passed over.
std::string TextoDe(pugi::xml_node elemento) {
    std::string texto;
    for (const pugi::xml_node nodo : elemento.children()) {
        if (nodo.type() == pugi::node_pcdata || nodo.type() == pugi::node_cdata) {
            texto += nodo.value();
        }
    }
    return texto;
}

}  // namespace

XmlLector::XmlLector(const XmlDocumento& documento, pugi::xml_node elemento)
    : documento_(&documento), elemento_(elemento) {}

std::optional<std::string> XmlLector::Texto(const char* nombre) const {
    const pugi::xml_node hijo = elemento_.child(nombre);
    if (!hijo) {
        return std::nullopt;
    }
    return TextoDe(hijo);
}

std::int32_t XmlLector::Entero(const char* nombre) const {
    const pugi::xml_node hijo = elemento_.child(nombre);
    if (!hijo) {
        return 0;
    }
    const std::string texto = TextoDe(hijo);
    const std::optional<std::int32_t> valor = LeerEntero(texto);
    // An element that is present but empty is not a missing one: its text "" has no digits and
    // ends here, not as 0.
    if (!valor) {
        documento_->Fallar(hijo, Citar(texto) + " is not a 32-bit decimal integer");
    }
    return *valor;
}

bool XmlLector::Flag(const char* nombre) const {
    const pugi::xml_node hijo = elemento_.child(nombre);
    if (!hijo) {
        return false;
    }
    const std::string texto = TextoDe(hijo);
    const std::optional<bool> valor = LeerFlag(texto);
    if (!valor) {
        documento_->Fallar(hijo, Citar(texto) + " is not one of true, false, 1, 0");
    }
    return *valor;
}

std::string XmlLector::TextoPropio() const {
    return TextoDe(elemento_);
}

void XmlLector::FallarEn(const char* nombre, std::string_view detalle) const {
    const pugi::xml_node propiedad = elemento_.child(nombre);
    documento_->Fallar(propiedad ? propiedad : elemento_, detalle);
}
