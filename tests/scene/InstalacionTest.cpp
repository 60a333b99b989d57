// A broken installation is found before the app touches anything, and told with
// the file, the line and the element.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "core/AAValores.h"
#include "core/ComprobacionInstalacion.h"
#include "platform/headless/HeadlessServices.h"
#include "scene/Scene.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before the next step reads it. Binary mode keeps the line breaks, and so the line
// numbers, as they were.
void Escribir(const fs::path& f, const std::string& texto) {
    std::ofstream(f, std::ios::binary) << texto;
}
// The shipped text with the last n <string> items of the language removed.
std::string SinUltimos(std::string texto, int n) {
    // Each turn cuts from the last "    <string" up to the closing tag, so the next turn finds the
    // item before it. The four leading spaces are part of the search: with no such line, erase
    // throws std::out_of_range.
    for (int k = 0; k < n; ++k) {
        const std::size_t fin = texto.rfind("</Textos>");
        const std::size_t linea = texto.rfind("    <string", fin);
        texto.erase(linea, fin - linea);
    }
    return texto;
}

struct Caso {
    const char* nombre;
    const char* fichero;
    std::function<std::string(const std::string&)> romper;  // null: the file is removed
    const char* recurso;
    const char* detalle;  // a regular expression the message must match
};

const Caso kCasos[] = {
    {"una lengua corta", "ES.xml", [](const std::string& t) { return SinUltimos(t, 7); }, "ES",
     R"(^line 5, element <Textos>: texts: \d+, at least \d+ needed$)"},
    {"un catálogo mal formado", "APP_Intervalos_Coleccion.xml",
     [](const std::string& t) {
         std::string roto = t;
         const std::size_t tercera = roto.find('\n', roto.find('\n', roto.find('\n') + 1) + 1);
         roto.insert(tercera + 1, "  <Intervalo><Nombre>sin cerrar</Intervalo>\n");
         return roto;
     },
     "APP_Intervalos_Coleccion", R"(^line 4, in or after element <\w+>: not well-formed XML.*)"},
    {"un catálogo sin su lista", "APP_Intervalos_Ejemplos.xml",
     [](const std::string&) {
         return std::string("<?xml version=\"1.0\"?>\n<EjemplosColeccion>\n</EjemplosColeccion>\n");
     },
     "APP_Intervalos_Ejemplos", R"(^line 2, element <EjemplosColeccion>: examples: none, at least 0 needed$)"},
    {"una lengua que falta", "EN.xml", nullptr, "EN", R"(.*EN.*)"},
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class Instalacion : public testing::TestWithParam<Caso> {};

TEST_P(Instalacion, ABrokenShippedFileIsFoundWithItsLineAndElement) {
    const Caso& caso = GetParam();
    const fs::path textos = testing_support::FreshDirectory("instalacion");
    fs::copy(fs::path(CANTRELO_ASSETS_DIR) / "text", textos, fs::copy_options::recursive);
    if (caso.romper) {
        // Leer returns the whole text before Escribir opens the same file, which empties it.
        Escribir(textos / caso.fichero, caso.romper(Leer(textos / caso.fichero)));
    } else {
        fs::remove(textos / caso.fichero);
    }
    plat::HeadlessServices servicios(textos, textos / "datos-sin-usar");
    plat::InstallServices(&servicios);
    const auto fallo = ComprobacionInstalacion::Comprobar(scene::IdiomasOfrecidos());
    // Uninstalled before the assertions: ASSERT_TRUE returns at once on failure, and servicios
    // dies with this function.
    plat::InstallServices(nullptr);
    ASSERT_TRUE(fallo.has_value());
    EXPECT_EQ(fallo->recurso, caso.recurso);
    EXPECT_TRUE(std::regex_match(fallo->detalle, std::regex(caso.detalle))) << fallo->detalle;
    fs::remove_all(textos);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the index is used
// instead of nombre, which has spaces and accents.
INSTANTIATE_TEST_SUITE_P(Casos, Instalacion, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& p) { return "caso" + std::to_string(p.index); });

TEST(InstalacionSana, TheShippedFilesPass) {
    plat::HeadlessServices servicios(fs::path(CANTRELO_ASSETS_DIR) / "text", fs::temp_directory_path());
    plat::InstallServices(&servicios);
    const auto fallo = ComprobacionInstalacion::Comprobar(scene::IdiomasOfrecidos());
    plat::InstallServices(nullptr);
    // The streamed part is evaluated only when the check fails, that is, when fallo holds a value
    // to read.
    EXPECT_FALSE(fallo.has_value()) << fallo->recurso << ": " << fallo->detalle;
}

}  // namespace
