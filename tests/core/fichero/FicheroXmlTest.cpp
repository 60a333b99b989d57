/*
 * Covers the XML side of Fichero and the AAUtil steps that build on it: catalogues read from text
 * resources, the language saved to disk, and the state left in AAValores. Some cases put short
 * documents in recursos, which LoadTextResource looks at before the asset folder; the Shipped
 * cases add none and so read the real catalogues. CargarEjemplos has to run before
 * InicializarColeccionDeUltimasPosicionesEnX, which makes one position per loaded example.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/fichero/Fichero.h"
#include "core/xml/CatalogoError.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "support/StubServices.h"

namespace {

using ::testing::HasSubstr;

// Resources from memory first, then from the shipped assets; data in a private temporary directory.
class ServiciosDePrueba : public testing_support::StubServices {
public:
    // dataDir belongs to the base class, so it is assigned in the body and cannot go in the
    // initialiser list.
    explicit ServiciosDePrueba(std::filesystem::path datos) { dataDir = std::move(datos); }

    std::string LoadTextResource(const std::string& name) override {
        // An entry here hides an asset of the same name, so a case can replace a shipped document
        // without touching the files.
        if (const auto it = recursos.find(name); it != recursos.end()) {
            return it->second;
        }
        // The assets macro has to be a string literal, since it is joined to "/text/" at compile
        // time. Callers give the name without its extension.
        std::ifstream fichero(std::filesystem::path(CANTRELO_ASSETS_DIR "/text/") / (name + ".xml"), std::ios::binary);
        if (!fichero) {
            // The case for a missing resource relies on this: a name found neither in memory nor
            // on disk ends here, and the loader must let the error through.
            throw plat::ResourceError("no text resource " + name);
        }
        std::ostringstream texto;
        texto << fichero.rdbuf();
        return texto.str();
    }

    std::map<std::string, std::string> recursos;
};

class FicheroXml : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(datos_);
        plat::InstallServices(&servicios_);
        AAValores::Reset();
    }
    void TearDown() override {
        AAValores::Reset();
        plat::InstallServices(nullptr);
        std::filesystem::remove_all(datos_);
    }

    // Returns the file byte for byte, so line ends count in a comparison; a missing file gives an
    // empty string.
    static std::string Leer(const std::filesystem::path& ruta) {
        std::ifstream fichero(ruta, std::ios::binary);
        std::ostringstream texto;
        texto << fichero.rdbuf();
        return texto.str();
    }

    // Must stay declared above servicios_, which takes it during construction. The process id and
    // the test name keep cases that run side by side apart. Asking for the current test works
    // because gtest builds the fixture while that test is running.
    const std::filesystem::path datos_ =
        std::filesystem::temp_directory_path() / ("cantrelo-xml-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ServiciosDePrueba servicios_{datos_};
};

// The first example has a note and the other two have none, so a count of 3 can only be of
// examples.
const char* const kTresEjemplos =
    "<EjemplosColeccion><Ejemplos>"
    "<Ejemplo><Notas><Nota><IdMidi>60</IdMidi></Nota></Notas></Ejemplo>"
    "<Ejemplo><Notas/></Ejemplo>"
    "<Ejemplo><Notas/></Ejemplo>"
    "</Ejemplos></EjemplosColeccion>";

TEST_F(FicheroXml, LoadingTwiceGivesEqualSeparateCatalogues) {
    servicios_.recursos["Ejemplos"] = kTresEjemplos;
    const auto primero = Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion("Ejemplos");
    auto segundo = Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion("Ejemplos");
    ASSERT_NE(primero, nullptr);
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(*primero, *segundo);
    // Emptying one catalogue must leave the other with its three examples, which shows that the
    // two loads share no list.
    segundo->Ejemplos->clear();
    EXPECT_EQ(primero->Ejemplos->size(), 3U);
}

TEST_F(FicheroXml, EachLoaderReadsItsOwnClassAndRefusesTheOthers) {
    servicios_.recursos["I"] = "<IntervalosColeccion><Intervalos/></IntervalosColeccion>";
    servicios_.recursos["L"] = "<Idioma><Textos><string>x</string></Textos></Idioma>";
    EXPECT_EQ(Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("I")->Intervalos->size(), 0U);
    EXPECT_EQ(Fichero::Cargar_de_Resources_Fichero_XML_Idioma("L")->Textos->at(0), "x");
    // Both documents are well formed, and each is read by its own loader above. What is refused
    // here is the root element of another class.
    EXPECT_THROW((void)Fichero::Cargar_de_Resources_Fichero_XML_Idioma("I"), CatalogoError);
    EXPECT_THROW((void)Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion("L"), CatalogoError);
}

TEST_F(FicheroXml, ErrorNamesTheResourceItWasLoadedAs) {
    servicios_.recursos["FR"] = "<Idioma>\n<Textos>\n<string>x</Textos></Idioma>";
    try {
        (void)Fichero::Cargar_de_Resources_Fichero_XML_Idioma("FR");
        // Reached when nothing was thrown; without it, a loader that accepted the broken text
        // would pass.
        FAIL() << "a broken language document was read";
    } catch (const CatalogoError& error) {
        EXPECT_THAT(error.what(), HasSubstr("FR: line 3, in or after element <string>"));
    }
}

TEST_F(FicheroXml, MissingResourceFailsWithTheResourceError) {
    EXPECT_THROW((void)Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("NoExiste"), plat::ResourceError);
}

TEST_F(FicheroXml, SavingTheLanguageTwiceLeavesOnlyTheSecondDocument) {
    // The first document is much longer than the second, so a save that did not cut the file to
    // its new length would leave old text after the end.
    Idioma largo;
    largo.IdIdioma = "XX";
    largo.Descripcion = "Un idioma con una descripción larga";
    largo.Textos = std::vector<std::string>(20, "texto de relleno");
    Fichero::Salvar_Fichero_XML_Idioma(largo);

    Idioma corto;
    corto.IdIdioma = "EN";
    // The ampersand has to be written as &amp;. Descripcion is left unset, and the expected text
    // has no element for it.
    corto.Textos = std::vector<std::string>{"Hi", "&"};
    Fichero::Salvar_Fichero_XML_Idioma(corto);

    EXPECT_EQ(Leer(datos_ / "idioma.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Idioma xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <IdIdioma>EN</IdIdioma>\n"
              "  <Textos>\n"
              "    <string>Hi</string>\n"
              "    <string>&amp;</string>\n"
              "  </Textos>\n"
              "</Idioma>\n");
}

TEST_F(FicheroXml, CargarEjemplosFillsTheAppStateAndOnePenPerExample) {
    servicios_.recursos["Ejemplos"] = kTresEjemplos;
    AAUtil util;
    util.CargarEjemplos("Ejemplos");
    ASSERT_NE(AAValores::ejemploColeccion, nullptr);
    EXPECT_EQ(AAValores::ejemploColeccion->Ejemplos->size(), 3U);
    util.InicializarColeccionDeUltimasPosicionesEnX();
    // The positions start at zero, one for each of the three examples, including those without
    // notes.
    EXPECT_EQ(AAValores::ultimasPosicionesEnX, (std::vector<float>{0.0F, 0.0F, 0.0F}));
}

TEST_F(FicheroXml, PensNeedALoadedExampleList) {
    AAUtil util;
    // First way to fail: nothing has been loaded. The second, below, is a catalogue that was read
    // but has no Ejemplos element. After both, the positions must still be empty.
    EXPECT_THROW(util.InicializarColeccionDeUltimasPosicionesEnX(), CatalogoError);
    servicios_.recursos["SinLista"] = "<EjemplosColeccion/>";
    util.CargarEjemplos("SinLista");
    EXPECT_THROW(util.InicializarColeccionDeUltimasPosicionesEnX(), CatalogoError);
    EXPECT_TRUE(AAValores::ultimasPosicionesEnX.empty());
}

// UTF-8 code points, to keep the shipped labels short on the buttons.
std::size_t CodePoints(const std::string& texto) {
    std::size_t n = 0;
    for (const char c : texto) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. For the two bytes
        // C3 B1, C3 & C0 is C0 and counts, while B1 & C0 is 80 and does not, so the result is 1.
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1U : 0U;
    }
    return n;
}

TEST_F(FicheroXml, ShippedIntervalCatalogueFollowsTheGrid) {
    const auto coleccion = Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("APP_Intervalos_Coleccion");
    ASSERT_TRUE(coleccion->Intervalos.has_value());
    const std::vector<Intervalo>& intervalos = *coleccion->Intervalos;
    // 19 sizes in 3 orders make 57 entries. The count is checked first because the loops index by
    // position.
    ASSERT_EQ(intervalos.size(), 57U);
    const std::array<std::string, 3> ordenes{"Ascendente", "Descendente", "Armonico"};
    for (std::int32_t tamano = 1; tamano <= 19; ++tamano) {
        for (std::size_t columna = 0; columna < 3; ++columna) {
            // A row holds the three orders of one size. Size 5 in column 2 is entry 3 * 4 + 2 =
            // 14, counted from zero.
            const Intervalo& intervalo = intervalos.at(3U * static_cast<std::size_t>(tamano - 1) + columna);
            EXPECT_EQ(intervalo.Distancia, tamano) << intervalo.IdIntervalo.value_or("(null)");
            EXPECT_EQ(intervalo.Orden, ordenes.at(columna)) << intervalo.IdIntervalo.value_or("(null)");
        }
    }
}

TEST_F(FicheroXml, ShippedIntervalCatalogueKeepsItsInvariants) {
    const auto coleccion = Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("APP_Intervalos_Coleccion");
    ASSERT_TRUE(coleccion->Intervalos.has_value());
    const std::set<std::string> ordenes{"Ascendente", "Descendente", "Armonico"};
    std::set<std::string> etiquetas;
    for (const Intervalo& intervalo : *coleccion->Intervalos) {
        ASSERT_TRUE(intervalo.IdIntervalo.has_value());
        const std::string& etiqueta = *intervalo.IdIntervalo;
        EXPECT_FALSE(etiqueta.empty());
        EXPECT_LE(CodePoints(etiqueta), 6U) << etiqueta;
        // insert reports false in second when the label is already in the set, so labels must be
        // unique across the whole catalogue.
        EXPECT_TRUE(etiquetas.insert(etiqueta).second) << "repeated label " << etiqueta;
        // Orden may be absent, so it is tested before it is read; an absent order fails just like
        // an unknown one.
        EXPECT_TRUE(intervalo.Orden && ordenes.count(*intervalo.Orden) == 1) << etiqueta;
        EXPECT_GE(intervalo.Distancia, 0) << etiqueta;
        // These bounds are looser than the sizes 1 to 19 that the grid case checks entry by entry.
        EXPECT_LE(intervalo.Distancia, 36) << etiqueta;
        EXPECT_TRUE(intervalo.Modo && intervalo.Formacion) << etiqueta;
        EXPECT_GE(intervalo.Grado, 2) << etiqueta;
    }
}

TEST_F(FicheroXml, ShippedExampleCatalogueHasNotesForEveryExample) {
    AAUtil util;
    util.CargarEjemplos("APP_Intervalos_Ejemplos");
    ASSERT_TRUE(AAValores::ejemploColeccion->Ejemplos.has_value());
    const std::vector<Ejemplo>& ejemplos = *AAValores::ejemploColeccion->Ejemplos;
    EXPECT_FALSE(ejemplos.empty());
    for (const Ejemplo& ejemplo : ejemplos) {
        // Stops the case when the list is absent, because the lines below read through it. An
        // empty list is a separate failure.
        ASSERT_TRUE(ejemplo.Notas.has_value()) << ejemplo.IdEjemplo;
        EXPECT_FALSE(ejemplo.Notas->empty()) << ejemplo.IdEjemplo;
        for (const Nota& nota : *ejemplo.Notas) {
            // -1 is accepted as a value that is no MIDI note; otherwise the id must lie between 36
            // and 96, both included.
            EXPECT_TRUE(nota.IdMidi == -1 || (nota.IdMidi >= 36 && nota.IdMidi <= 96)) << ejemplo.IdEjemplo;
        }
    }
    util.InicializarColeccionDeUltimasPosicionesEnX();
    // The number of positions is compared with the loaded list, not with a fixed figure, so adding
    // examples to the catalogue does not break this check.
    EXPECT_EQ(AAValores::ultimasPosicionesEnX.size(), ejemplos.size());
}

}  // namespace
