#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A save-file stream that cannot be read: where it went wrong and what had to stand there.
class NrbfError : public std::runtime_error {
public:
    NrbfError(std::size_t offset, std::string esperado);

    [[nodiscard]] std::size_t Offset() const { return offset_; }
    [[nodiscard]] const std::string& Esperado() const { return esperado_; }

private:
    std::size_t offset_;
    std::string esperado_;
};
