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
#include "platform/TextScale.h"
#include "support/StubServices.h"

namespace {

struct CasoLectura {
    const char* que;
    const char* texto;
    bool danado;
    int tamano;
};

TEST(AjustesLectura, ReadsKeyValueLinesAndRefusesWhatItCannotTake) {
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
        const int tamano = l.defecto || it == l.valores.end() ? 100 : std::stoi(it->second);
        EXPECT_EQ(tamano, c.tamano) << c.que;
    }
}

TEST(AjustesLectura, WhatItWritesReadsBackTheSame) {
    const std::map<std::string, std::string> valores = {{"text-size", "150"}, {"volume", "80"}};
    const Ajustes::Lectura l = Ajustes::Leer(Ajustes::Escribir(valores));
    EXPECT_FALSE(l.defecto);
    EXPECT_EQ(l.valores, valores);
}

struct AjustesFichero : testing::Test {
    testing_support::StubServices services;
    std::filesystem::path ruta;
    AjustesFichero() {
        AAValores::Reset();
        // One folder per process: the suite runs these cases side by side, and other
        // checkouts on the machine run them too.
        services.dataDir = std::filesystem::path(testing::TempDir()) / ("ajustes-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(services.dataDir);
        std::filesystem::create_directories(services.dataDir);
        ruta = services.dataDir / Ajustes::kNombreFichero;
        plat::InstallServices(&services);
    }
    ~AjustesFichero() override {
        plat::InstallServices(nullptr);
        AAValores::Reset();
        std::filesystem::remove_all(services.dataDir);
    }
    void Escribir(const std::string& texto) const { std::ofstream(ruta, std::ios::binary) << texto; }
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
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), 1.5F);
    EXPECT_NE(Leido().find("text-size=150\n"), std::string::npos) << Leido();
    Ajustes::Reset();
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::TamanoTexto(), 150);
}

TEST_F(AjustesFichero, KeysOfALaterVersionSurviveASave) {
    Escribir("instrument=guitar\ntext-size=125\n");
    Ajustes::Cargar();
    Ajustes::CambiarTamanoTexto(200);
    EXPECT_NE(Leido().find("instrument=guitar\n"), std::string::npos) << Leido();
    EXPECT_NE(Leido().find("text-size=200\n"), std::string::npos) << Leido();
}

TEST_F(AjustesFichero, ADamagedFileIsSetAsideWithANoticeAndTheDefaultsComeBack) {
    Escribir("text-size=9000\n");
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::TamanoTexto(), 100);
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_TRUE(std::filesystem::exists(services.dataDir / (std::string(Ajustes::kNombreFichero) + ".damaged-0")));
    ASSERT_FALSE(AvisoUsuario::Pendientes().empty());
    EXPECT_EQ(AvisoUsuario::Pendientes().front(), texto::kAvisoAjustesApartado);
}

TEST(EscalaTexto, TheDesktopTimesTheChoiceNeverBeyondTheMost) {
    plat::TextScale::SetChosen(2);
    plat::TextScale::SetDesktop(2);
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), plat::TextScale::kMost);
    plat::TextScale::SetDesktop(0.5F);
    EXPECT_FLOAT_EQ(plat::TextScale::Factor(), 2.0F);
    plat::TextScale::SetDesktop(1);
    plat::TextScale::SetChosen(1);
}

}  // namespace
