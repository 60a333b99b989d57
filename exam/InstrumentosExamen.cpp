/*
 * Decides which instrument sounds for each question and for previews. A fixed choice in Ajustes
 * wins; with kAleatorio, one instrument per question is drawn in advance, so replaying a question
 * gives the same sound.
 */
#include "exam/InstrumentosExamen.h"

#include <iterator>
#include <random>

#include "core/fichero/Ajustes.h"
#include "platform/AudioDevice.h"

namespace {

std::mt19937& Generador() {
    // Seeded once, on first use; Sembrar reseeds it to make the draws repeatable.
    static std::mt19937 generador{std::random_device{}()};
    return generador;
}

}  // namespace

void InstrumentosExamen::Sembrar(std::uint32_t semilla) {
    Generador().seed(semilla);
}

std::vector<std::string>& InstrumentosExamen::Examen() {
    static std::vector<std::string> examen;
    return examen;
}

std::string InstrumentosExamen::Sortear() {
    std::string elegido = Ajustes::Instrumento();
    if (elegido != Ajustes::kAleatorio) {
        return elegido;
    }
    constexpr auto kCuantos = static_cast<int>(std::size(Ajustes::kInstrumentos));
    // Both ends of the range are included, hence the minus one.
    std::uniform_int_distribution<int> cual(0, kCuantos - 1);
    return Ajustes::kInstrumentos[cual(Generador())];
}

void InstrumentosExamen::Sortear(std::size_t preguntas) {
    Examen().clear();
    for (std::size_t q = 0; q < preguntas; ++q) {
        Examen().push_back(Sortear());
    }
}

std::string InstrumentosExamen::DePregunta(std::size_t q) {
    // An instrument chosen since the exam was made is heard at once.
    std::string elegido = Ajustes::Instrumento();
    if (elegido != Ajustes::kAleatorio) {
        return elegido;
    }
    // A question with no stored draw, as after Reset, keeps the instrument now in use.
    return q < Examen().size() ? Examen()[q] : plat::CurrentInstrument();
}

void InstrumentosExamen::SonarPregunta(std::size_t q) {
    plat::SetInstrument(DePregunta(q));
}

void InstrumentosExamen::SonarVistaPrevia() {
    plat::SetInstrument(Sortear());
}

void InstrumentosExamen::Preparar(std::size_t q, const std::vector<std::string>& notas) {
    plat::Audio().Prepare(DePregunta(q), notas);
}

void InstrumentosExamen::Reset() {
    Examen().clear();
}
