#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "history/ExamenRegistrado.h"

namespace historial {

// The history as CSV (RFC 4180, UTF-8): a header, then one row per question.
class CsvHistorial {
public:
    // mode: "exam" for an exam of the levels, "drill" for a drill session's answers.
    static constexpr const char* kCabecera =
        "taken,exam,level,tempo,listens,intervals_on,question,asked,first_note,answer,right,mode";

    static void Escribir(const std::vector<ExamenRegistrado>& examenes, std::ostream& out);
    // Writes the history of the data directory to out; false, with nothing written,
    // when the data directory holds no history. Throws on failure and never sets a
    // damaged history aside: that is the app's to do.
    static bool Exportar(const std::filesystem::path& datos, std::ostream& out);
    // A field quoted when it holds a comma, a quote or a line break.
    static std::string Campo(const std::string& valor);
};

}  // namespace historial
