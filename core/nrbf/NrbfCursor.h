#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A read position over bytes in memory that never reads past their end: every read
// checks what remains and throws NrbfError naming the offset and what was expected.
class NrbfCursor {
public:
    explicit NrbfCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t Posicion() const { return posicion_; }
    [[nodiscard]] std::size_t Restantes() const { return bytes_.size() - posicion_; }

    std::uint8_t Byte(std::string_view que);
    std::int32_t Int32(std::string_view que);
    // LengthPrefixedString.
    std::string Cadena(std::string_view que);

    // Throws an NrbfError at the given offset.
    [[noreturn]] static void Fallar(std::size_t offset, std::string esperado);

private:
    void Exigir(std::size_t cantidad, std::string_view que) const;
    std::uint32_t Longitud(std::string_view que);

    std::span<const std::uint8_t> bytes_;
    std::size_t posicion_ = 0;
};
