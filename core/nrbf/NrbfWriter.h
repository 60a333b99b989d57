#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/nrbf/NrbfTipos.h"

// Appends the stream's encodings to a byte buffer: primitives and the records that
// need no knowledge of the graph.
class NrbfWriter {
public:
    void Byte(std::uint8_t valor);
    void Registro(NrbfRegistro tipo);
    void Int32(std::int32_t valor);
    void Booleano(bool valor);
    // LengthPrefixedString: UTF-8 byte length as a 7-bit variable-length integer, then the bytes.
    void Cadena(std::string_view texto);

    void Cabecera(std::int32_t idRaiz);
    void Biblioteca(std::int32_t id, std::string_view nombre);
    void CadenaObjeto(std::int32_t id, std::string_view texto);
    void Referencia(std::int32_t id);
    // A run of null slots in its shortest form.
    void Nulos(std::int32_t cantidad);
    void FinMensaje();

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Extraer() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
