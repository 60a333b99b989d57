/*
 * Reads bytes, little-endian integers and length-prefixed strings from memory, moving one position
 * forward. Exigir checks the remaining bytes before they are touched, and the text passed by the
 * caller says in the error what was being read.
 */
#include "core/nrbf/NrbfCursor.h"

#include <utility>

#include "core/nrbf/NrbfError.h"

void NrbfCursor::Fallar(std::size_t offset, std::string esperado) {
    throw NrbfError(offset, std::move(esperado));
}

void NrbfCursor::Exigir(std::size_t cantidad, std::string_view que) const {
    // Compares with what is left instead of adding to the position, so a huge count cannot wrap
    // around.
    if (cantidad > Restantes()) {
        Fallar(posicion_, std::string(que) + ", but the stream ends here (" + std::to_string(cantidad) +
                              " bytes needed, " + std::to_string(Restantes()) + " left): truncated");
    }
}

std::uint8_t NrbfCursor::Byte(std::string_view que) {
    Exigir(1, que);
    return bytes_[posicion_++];
}

std::int32_t NrbfCursor::Int32(std::string_view que) {
    Exigir(4, que);
    std::uint32_t valor = 0;
    for (unsigned i = 0; i < 4; ++i) {
        // The lowest byte comes first: 2C 01 00 00 gives 44 + 256 = 300.
        valor |= static_cast<std::uint32_t>(bytes_[posicion_ + i]) << (8U * i);
    }
    posicion_ += 4;
    return static_cast<std::int32_t>(valor);
}

std::uint32_t NrbfCursor::Longitud(std::string_view que) {
    const std::size_t inicio = posicion_;
    std::uint32_t longitud = 0;
    for (unsigned grupo = 0; grupo < 5; ++grupo) {
        const std::uint8_t byte = Byte(que);
        // The fifth byte holds bits 28 to 34; a length must stay below 2^31.
        if (grupo == 4 && byte > 0x07U) {
            Fallar(inicio, std::string(que) + ": a string length below 2^31");
        }
        // Seven bits per byte, lowest group first: AC 02 gives 44 + (2 << 7) = 300.
        longitud |= static_cast<std::uint32_t>(byte & 0x7FU) << (7U * grupo);
        if ((byte & 0x80U) == 0) {
            return longitud;
        }
    }
    Fallar(inicio, std::string(que) + ": a string length of at most 5 bytes");
}

std::string NrbfCursor::Cadena(std::string_view que) {
    const std::uint32_t longitud = Longitud(que);
    // Checked before the string is built, so an overlong length allocates nothing.
    Exigir(longitud, que);
    const auto* inicio = bytes_.data() + posicion_;
    std::string texto(inicio, inicio + longitud);
    posicion_ += longitud;
    return texto;
}
