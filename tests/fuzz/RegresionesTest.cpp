// Replays through the fuzz targets every input a fuzzer ever found to break one
// (tests/fuzz/regresiones/<target>/) and the real files the fuzzers start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/Objetivos.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Leer(const fs::path& fichero) {
    std::ifstream in(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fuzz::Objetivo ObjetivoLlamado(std::string_view nombre) {
    for (const auto& o : fuzz::Todos()) {
        if (o.nombre == nombre) {
            return o.objetivo;
        }
    }
    ADD_FAILURE() << "no fuzz target " << nombre;
    return nullptr;
}

TEST(Fuzz, EveryRegressionCaseRunsThroughItsTarget) {
    const fs::path raiz = fs::path(CANTRELO_SOURCE_DIR) / "tests" / "fuzz" / "regresiones";
    int casos = 0;
    for (const auto& o : fuzz::Todos()) {
        const fs::path carpeta = raiz / o.nombre;
        ASSERT_TRUE(fs::is_directory(carpeta)) << carpeta;
        for (const auto& e : fs::directory_iterator(carpeta)) {
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') {
                const auto bytes = Leer(e.path());
                SCOPED_TRACE(e.path().string());
                (void)o.objetivo(bytes.data(), bytes.size());  // a fault aborts the test program
                ++casos;
            }
        }
    }
    RecordProperty("cases", casos);
}

// The seeds are real files: each target must accept its own and keep its round trip.
TEST(Fuzz, TheShippedFilesAndTheSavedRecordsAreAcceptedAsSeeds) {
    const fs::path fuente(CANTRELO_SOURCE_DIR);
    const std::pair<const char*, fs::path> semillas[] = {
        {"intervalos", fuente / "assets/text/APP_Intervalos_Coleccion.xml"},
        {"ejemplos", fuente / "assets/text/APP_Intervalos_Ejemplos.xml"},
        {"idioma", fuente / "assets/text/EN.xml"},
        {"idioma", fuente / "assets/text/ES.xml"},
        {"entrenamiento", fuente / "tests/e2e/examen_mixto.bin"},
        {"entrenamiento", fuente / "tests/e2e/examen_comprobar.saved.bin"},
        {"filas", fuente / "tests/fuzz/semillas/filas/dos-preguntas"},
    };
    for (const auto& [nombre, fichero] : semillas) {
        const auto bytes = Leer(fichero);
        ASSERT_FALSE(bytes.empty()) << fichero;
        const fuzz::Objetivo objetivo = ObjetivoLlamado(nombre);
        ASSERT_NE(objetivo, nullptr);
        EXPECT_TRUE(objetivo(bytes.data(), bytes.size())) << fichero;
    }
    // And something that is none of them is refused, not a fault.
    const std::vector<std::uint8_t> basura{0x3C, 0x00, 0xFF, 0x12};
    for (const auto& o : fuzz::Todos()) {
        EXPECT_FALSE(o.objetivo(basura.data(), basura.size())) << o.nombre;
    }
}

}  // namespace
