// The settings file: what it reads, what it writes back, a damaged one set aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/AAValores.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Ajustes.h"
#include "platform/AudioDevice.h"
#include "platform/TextScale.h"
#include "support/StubServices.h"

namespace {

// One input and its expected outcome; que labels a failure. tamano is the size in force after the
// read, so it is 100 both for damaged text and for text that names no size.
struct CasoLectura {
    const char* que;
    const char* texto;
    bool danado;
    int tamano;
};

TEST(AjustesLectura, ReadsKeyValueLinesAndRefusesWhatItCannotTake) {
    // Blanks around key and value and the CR of a CRLF are dropped, so "  text-size = 200 \r\n"
    // reads as 200. Empty text is valid and means the defaults.
    const CasoLectura casos[] = {
        {"empty", "", false, 100},
        {"a size", "text-size=150\n", false, 150},
        {"blanks, comments, CRLF", "# mine\r\n\r\n  text-size = 200 \r\n", false, 200},
        {"a later version's key", "volume=80\ntext-size=125\n", false, 125},
        {"a size not offered", "text-size=175\n", true, 100},
        {"no equals sign", "text-size 150\n", true, 100},
        {"no key", "=150\n", true, 100},
        {"a key of other letters", "Text Size=150\n", true, 100},
        {"binary", "\x01\x02\xff", true, 100},
    };
    for (const CasoLectura& c : casos) {
        const Ajustes::Lectura l = Ajustes::Leer(c.texto);
        EXPECT_EQ(l.defecto.has_value(), c.danado) << c.que;
        const auto it = l.valores.find(Ajustes::kClaveTamanoTexto);
        // The order of the tests matters: a defect or a missing key gives 100 before it->second is
        // touched. For "text-size=175" the defect decides, and the 175 is not converted.
        const int tamano = l.defecto || it == l.valores.end() ? 100 : std::stoi(it->second);
        EXPECT_EQ(tamano, c.tamano) << c.que;
    }
}

TEST(AjustesLectura, WhatItWritesReadsBackTheSame) {
    // The values stay strings on both sides, so the maps can be compared whole, and a lost, added
    // or altered key fails.
    const std::map<std::string, std::string> valores = {{"text-size", "150"}, {"volume", "80"}};
    const Ajustes::Lectura l = Ajustes::Leer(Ajustes::Escribir(valores));
    EXPECT_FALSE(l.defecto);
    EXPECT_EQ(l.valores, valores);
}

// Gives a case an empty data directory and installed services, but does not call Cargar, so that a
// case can first put a file in place with Escribir.
struct AjustesFichero : testing::Test {
    testing_support::StubServices services;
    std::filesystem::path ruta;
    AjustesFichero() {
        AAValores::Reset();
        // One folder per process: the suite runs these cases side by side, and other
        // checkouts on the machine run them too.
        services.dataDir = std::filesystem::path(testing::TempDir()) / ("ajustes-test-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left. The checks for a missing
        // file and for the number of files need an empty start.
        std::filesystem::remove_all(services.dataDir);
        std::filesystem::create_directories(services.dataDir);
        ruta = services.dataDir / Ajustes::kNombreFichero;
        plat::InstallServices(&services);
    }
    ~AjustesFichero() override {
        // The services are a member of this fixture, so they are uninstalled before that member is
        // destroyed.
        plat::InstallServices(nullptr);
        AAValores::Reset();
        std::filesystem::remove_all(services.dataDir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. It replaces earlier content, and binary mode leaves line ends as given.
    void Escribir(const std::string& texto) const { std::ofstream(ruta, std::ios::binary) << texto; }
    // Reads the whole file as stored; a missing one gives an empty string.
    [[nodiscard]] std::string Leido() const {
        std::ifstream in(ruta, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(AjustesFichero, AChosenSizeIsSavedBesideTheRecordAndScalesTheText) {
    Ajustes::Cargar();
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), 1.0F);
    Ajustes::CambiarTamanoTexto(150);
    // The size is a percentage: 150 / 100 gives the factor 1.5, with the desktop scale at 1.
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), 1.5F);
    EXPECT_NE(Leido().find("text-size=150\n"), std::string::npos) << Leido();
    Ajustes::Reset();
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::TamanoTexto(), 150);
}

TEST_F(AjustesFichero, KeysOfALaterVersionSurviveASave) {
    // The instrument comes from the file and not from a call here, so finding it after the save
    // shows that changing the size writes back keys it did not touch.
    Escribir("instrument=guitar\ntext-size=125\n");
    Ajustes::Cargar();
    Ajustes::CambiarTamanoTexto(200);
    EXPECT_NE(Leido().find("instrument=guitar\n"), std::string::npos) << Leido();
    EXPECT_NE(Leido().find("text-size=200\n"), std::string::npos) << Leido();
}

TEST_F(AjustesFichero, ADamagedFileIsSetAsideWithANoticeAndTheDefaultsComeBack) {
    // One value that is not offered is enough to refuse the file. It is then found under its name
    // plus ".damaged-0", and the original name is free again.
    Escribir("text-size=9000\n");
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::TamanoTexto(), 100);
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_TRUE(std::filesystem::exists(services.dataDir / (std::string(Ajustes::kNombreFichero) + ".damaged-0")));
    // Stops the case here if there is no notice, because front() on an empty queue is undefined.
    ASSERT_FALSE(AvisoUsuario::Pendientes().empty());
    EXPECT_EQ(AvisoUsuario::Pendientes().front(), texto::kAvisoAjustesApartado);
}

// The sound's keys: an instrument of the list or "random", a volume of 0 to 100; anything else is a damaged file.
TEST(AjustesLectura, TakesTheInstrumentsAndVolumesOnOffer) {
    // 0 and 100 belong to the range, while 101 and -5 lie just past its ends. An empty instrument
    // is refused like an unknown one.
    const struct {
        const char* texto;
        bool danado;
    } casos[] = {
        {"instrument=organ\n", false}, {"instrument=random\n", false}, {"instrument=banjo\n", true},
        {"instrument=\n", true},       {"volume=0\n", false},          {"volume=100\n", false},
        {"volume=101\n", true},        {"volume=-5\n", true},          {"volume=loud\n", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Ajustes::Leer(c.texto).defecto.has_value(), c.danado) << c.texto;
    }
}

TEST_F(AjustesFichero, TheInstrumentAndVolumeAreSavedAndSoundAtOnce) {
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::Instrumento(), "piano");
    EXPECT_EQ(Ajustes::Volumen(), 100);
    Ajustes::CambiarInstrumento("choir");
    EXPECT_EQ(plat::CurrentInstrument(), "choir");
    Ajustes::CambiarInstrumento("banjo");
    EXPECT_EQ(Ajustes::Instrumento(), "choir") << "an instrument not offered is ignored";
    // A different one each question: the exam draws them; the notes before it keep the first.
    Ajustes::CambiarInstrumento(Ajustes::kAleatorio);
    // Choir was the sound until now, so piano shows that choosing random also changes the current
    // instrument instead of leaving the last one.
    EXPECT_EQ(plat::CurrentInstrument(), "piano");
    Ajustes::CambiarVolumen(140);
    EXPECT_EQ(Ajustes::Volumen(), 100);
    Ajustes::CambiarVolumen(35);
    EXPECT_NE(Leido().find("instrument=random\n"), std::string::npos) << Leido();
    EXPECT_NE(Leido().find("volume=35\n"), std::string::npos) << Leido();
    // After the reload the setting must still be the random choice itself, not the piano that
    // stood in for it.
    Ajustes::Reset();
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::Instrumento(), Ajustes::kAleatorio);
    EXPECT_EQ(Ajustes::Volumen(), 35);
    // The settings are static, so random and 35 are cleared here instead of being carried into a
    // later case of the same process.
    Ajustes::Reset();
}

TEST(EscalaTexto, TheDesktopTimesTheChoiceNeverBeyondTheMost) {
    // Two times two asks for 4, and the factor stops at kMost. With the desktop at 0.5 the plain
    // product would be 1, but 2.0 is expected: a desktop scale below 1 does not shrink the chosen
    // size.
    plat::TextScale::SetChosen(2);
    plat::TextScale::SetDesktop(2);
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), plat::TextScale::kMost);
    plat::TextScale::SetDesktop(0.5F);
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), 2.0F);
    // Both scales are static state, so they go back to 1 for the cases that follow.
    plat::TextScale::SetDesktop(1);
    plat::TextScale::SetChosen(1);
}

}  // namespace

TEST(AjustesLectura, TheThemeIsLightOrDark) {
    struct Caso {
        const char* texto;
        bool danado;
    };
    // Case counts, so "Dark" is refused, while blanks and a CR around the value are not an error.
    // In the last row a valid size does not save a text whose theme is wrong.
    const Caso casos[] = {
        {"theme=dark\n", false},
        {"theme=light\ntext-size=150\n", false},
        {"theme = dark \r\n", false},
        {"theme=Dark\n", true},
        {"theme=\n", true},
        {"theme=black\n", true},
        {"text-size=150\ntheme=dim\n", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Ajustes::Leer(c.texto).defecto.has_value(), c.danado) << c.texto;
    }
}

TEST_F(AjustesFichero, TheDarkThemeIsSavedBesideTheRecordAndReadBack) {
    Ajustes::Cargar();
    EXPECT_FALSE(Ajustes::TemaOscuro());
    Ajustes::CambiarTemaOscuro(true);
    EXPECT_NE(Leido().find("theme=dark\n"), std::string::npos) << Leido();
    Ajustes::Reset();
    // The reset alone gives the light theme, so the dark one seen after Cargar was read from the
    // file.
    EXPECT_FALSE(Ajustes::TemaOscuro());
    Ajustes::Cargar();
    EXPECT_TRUE(Ajustes::TemaOscuro());
    // Light is written out as a value of its own; the key is not simply removed.
    Ajustes::CambiarTemaOscuro(false);
    EXPECT_NE(Leido().find("theme=light\n"), std::string::npos) << Leido();
    // Only the settings file holds it: nothing else was written in the data directory.
    std::size_t ficheros = 0;
    for (const auto& e : std::filesystem::directory_iterator(services.dataDir)) {
        EXPECT_EQ(e.path().filename(), Ajustes::kNombreFichero);
        ++ficheros;
    }
    // The loop would pass on an empty directory too, so the count proves that the settings file is
    // there.
    EXPECT_EQ(ficheros, 1U);
}

TEST_F(AjustesFichero, AThemeNotOfferedIsSetAsideAndTheLightOneComesBack) {
    Escribir("theme=neon\n");
    Ajustes::Cargar();
    EXPECT_FALSE(Ajustes::TemaOscuro());
    EXPECT_TRUE(std::filesystem::exists(services.dataDir / (std::string(Ajustes::kNombreFichero) + ".damaged-0")));
}
