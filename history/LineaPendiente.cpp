/*
 * Helpers for tab-separated text lines: splitting one into fields, cleaning a label so it fits in
 * one field, and saving or removing the file that holds the text.
 */
#include "history/LineaPendiente.h"

#include <algorithm>
#include <system_error>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace historial {

// The views point into linea's characters, which must outlive them. Empty fields are kept:
// "a\t\tb" gives three, and an empty line gives one.
std::vector<std::string_view> LineaPendiente::Campos(std::string_view linea) {
    std::vector<std::string_view> campos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t tab = linea.find('\t', inicio);
        campos.push_back(linea.substr(inicio, tab == std::string_view::npos ? std::string_view::npos : tab - inicio));
        if (tab == std::string_view::npos) {
            return campos;
        }
        inicio = tab + 1;
    }
}

std::string LineaPendiente::Limpio(const std::string& id) {
    std::string limpio = id;
    std::replace_if(
        limpio.begin(), limpio.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return limpio;
}

void LineaPendiente::Guardar(const std::filesystem::path& ruta, const std::string& texto) {
    if (ruta.empty()) {
        return;
    }
    try {
        if (texto.empty()) {
            // Empty text means no file; a failed removal is ignored through ec.
            std::error_code ec;
            std::filesystem::remove(ruta, ec);
            return;
        }
        plat::Files::WriteReplacing(ruta, texto);
    } catch (const plat::FileError& e) {
        // A failed write is logged and not passed on, so the caller carries on without knowing.
        plat::Log::Error(std::string("exam history: ") + e.what());
    }
}

}  // namespace historial
