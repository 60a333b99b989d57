#pragma once

#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace historial {

// The tab-separated lines of the pending files, read and written the same way for exams and sung questions.
class LineaPendiente {
public:
    // The fields of one line, split at its tabs.
    [[nodiscard]] static std::vector<std::string_view> Campos(std::string_view linea);
    // A label with its tabs and line breaks made spaces: one of them would break the line.
    [[nodiscard]] static std::string Limpio(const std::string& id);
    // Writes a pending file whole, or removes it where there is nothing pending
    // (empty text); no path: kept in memory only. A failure is logged.
    static void Guardar(const std::filesystem::path& ruta, const std::string& texto);
    // True where the whole field is a number of T.
    template <typename T>
    static bool Numero(std::string_view texto, T& valor) {
        const auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        return ec == std::errc() && fin == texto.data() + texto.size();
    }
};

}  // namespace historial
