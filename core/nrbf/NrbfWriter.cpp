/*
 * Encodes values and small records at the end of one growing buffer, strictly in call order.
 * Larger records are put together by the caller from Registro, Int32, Byte and Cadena. No call
 * checks what came before it, so placing the header first and FinMensaje last is up to the caller.
 */
#include "core/nrbf/NrbfWriter.h"

#include <limits>
#include <stdexcept>

void NrbfWriter::Byte(std::uint8_t valor) {
    bytes_.push_back(valor);
}

void NrbfWriter::Registro(NrbfRegistro tipo) {
    Byte(static_cast<std::uint8_t>(tipo));
}

void NrbfWriter::Int32(std::int32_t valor) {
    // Unsigned, so that shifting a negative value brings in zeros. The low byte goes first: 258
    // becomes 02 01 00 00.
    const auto sinSigno = static_cast<std::uint32_t>(valor);
    for (int desplazamiento = 0; desplazamiento < 32; desplazamiento += 8) {
        Byte(static_cast<std::uint8_t>((sinSigno >> desplazamiento) & 0xFFU));
    }
}

void NrbfWriter::Booleano(bool valor) {
    Byte(valor ? 1 : 0);
}

void NrbfWriter::Cadena(std::string_view texto) {
    if (texto.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("string too long for the save file");
    }
    auto longitud = static_cast<std::uint32_t>(texto.size());
    // Seven bits per byte, low group first, with the top bit set while more follow: 300 becomes AC
    // 02. An empty string is the single byte 00.
    while (longitud >= 0x80U) {
        Byte(static_cast<std::uint8_t>((longitud & 0x7FU) | 0x80U));
        longitud >>= 7U;
    }
    Byte(static_cast<std::uint8_t>(longitud));
    bytes_.insert(bytes_.end(), texto.begin(), texto.end());
}

void NrbfWriter::Cabecera(std::int32_t idRaiz) {
    Registro(NrbfRegistro::Cabecera);
    Int32(idRaiz);
    Int32(-1);  // HeaderId
    Int32(1);   // MajorVersion
    Int32(0);   // MinorVersion
}

void NrbfWriter::Biblioteca(std::int32_t id, std::string_view nombre) {
    Registro(NrbfRegistro::Biblioteca);
    Int32(id);
    Cadena(nombre);
}

void NrbfWriter::CadenaObjeto(std::int32_t id, std::string_view texto) {
    Registro(NrbfRegistro::CadenaObjeto);
    Int32(id);
    Cadena(texto);
}

void NrbfWriter::Referencia(std::int32_t id) {
    Registro(NrbfRegistro::Referencia);
    Int32(id);
}

void NrbfWriter::Nulos(std::int32_t cantidad) {
    // Callers may pass a gap of zero without testing for it.
    if (cantidad <= 0) {
        return;
    }
    // Two single records take two bytes, no more than the counted form. Above 255 the count no
    // longer fits one byte.
    if (cantidad <= 2) {
        for (std::int32_t i = 0; i < cantidad; ++i) {
            Registro(NrbfRegistro::Nulo);
        }
    } else if (cantidad <= 255) {
        Registro(NrbfRegistro::NulosMultiples256);
        Byte(static_cast<std::uint8_t>(cantidad));
    } else {
        Registro(NrbfRegistro::NulosMultiples);
        Int32(cantidad);
    }
}

void NrbfWriter::FinMensaje() {
    Registro(NrbfRegistro::FinMensaje);
}
