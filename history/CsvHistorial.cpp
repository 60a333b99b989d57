/*
 * Turns recorded exams into CSV text, one row per question, with the exam's own values repeated on
 * each. The export reads the database at the given folder, writes the exam table, then lets
 * CsvCanto add its table to the same stream. Text fields pass through Campo; numbers are written
 * as they are.
 */
#include "history/CsvHistorial.h"

#include <ostream>

#include "history/CsvCanto.h"
#include "history/FechaLocal.h"
#include "history/HistorialCanto.h"
#include "history/HistorialExamenes.h"
#include "history/RegistroHistorial.h"

namespace historial {
namespace {

// Joined with spaces, not commas, so the list stays one field; no active intervals gives an empty
// one.
std::string Activos(const ExamenRegistrado& examen) {
    std::string lista;
    for (const IntervaloRegistrado& i : examen.intervalosActivos) {
        if (!lista.empty()) {
            lista += ' ';
        }
        lista += i.id;
    }
    return lista;
}

}  // namespace

std::string CsvHistorial::Campo(const std::string& valor) {
    if (valor.find_first_of(",\"\r\n") == std::string::npos) {
        return valor;
    }
    // An inner quote is doubled and the whole wrapped: a"b becomes "a""b".
    std::string citado = "\"";
    for (const char c : valor) {
        if (c == '"') {
            citado += '"';
        }
        citado += c;
    }
    return citado + '"';
}

void CsvHistorial::Escribir(const std::vector<ExamenRegistrado>& examenes, std::ostream& out) {
    out << kCabecera << "\r\n";
    for (std::size_t e = 0; e < examenes.size(); ++e) {
        const ExamenRegistrado& examen = examenes[e];
        // Built once per exam, as its questions share it. An exam without questions writes no row
        // but still uses up its number.
        const std::string comun = FechaLocal::DeTicks(examen.fecha).Texto() + ',' + std::to_string(e + 1) + ',' +
                                  std::to_string(examen.nivel) + ',' + std::to_string(examen.tiempo) + ',' +
                                  std::to_string(examen.vecesRepetir) + ',' + Campo(Activos(examen));
        for (std::size_t q = 0; q < examen.preguntas.size(); ++q) {
            const PreguntaRegistrada& p = examen.preguntas[q];
            out << comun << ',' << q + 1 << ',' << Campo(p.preguntado.id) << ',' << p.midiPrimerNota << ','
                << Campo(p.respondido.id) << ',' << (p.Bien() ? "yes" : "no") << ','
                << (examen.practica ? "drill" : "exam") << "\r\n";
        }
    }
}

bool CsvHistorial::Exportar(const std::filesystem::path& datos, std::ostream& out) {
    const std::filesystem::path ruta = datos / RegistroHistorial::kFichero;
    if (!std::filesystem::exists(ruta)) {
        return false;
    }
    // Opened for reading only: the export never changes the history.
    const HistorialExamenes historial(ruta, true);
    // The exams go first because the sung table starts with the separating line.
    Escribir(historial.Leer(), out);
    CsvCanto::Escribir(HistorialCanto::Leer(historial.Base()).cantos, out);
    return true;
}

}  // namespace historial
