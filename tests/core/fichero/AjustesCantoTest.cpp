// The singing tolerance in the settings file: 50 cents, or 25 for advanced singers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/AAValores.h"
#include "core/fichero/Ajustes.h"
#include "support/StubServices.h"
#include "support/TestApp.h"

namespace {

TEST(AjustesCantoLectura, TakesTheTwoTolerancesAndRefusesOthers) {
    struct Caso {
        const char* texto;
        bool danado;
    };
    // The whole value has to match: "25 cents" is refused although it begins with an accepted
    // number, and so is an empty value.
    const Caso casos[] = {
        {"sing-tolerance=25\n", false}, {"sing-tolerance=50\ntext-size=150\n", false}, {"sing-tolerance=30\n", true},
        {"sing-tolerance=\n", true},    {"sing-tolerance=25 cents\n", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Ajustes::Leer(c.texto).defecto.has_value(), c.danado) << c.texto;
    }
}

struct AjustesCanto : testing::Test {
    testing_support::StubServices services;
    AjustesCanto() {
        AAValores::Reset();
        Ajustes::Reset();
        // The directory is chosen before the services are installed, so settings code never sees
        // them without it.
        services.dataDir = testing_support::FreshDirectory("ajustes-canto");
        plat::InstallServices(&services);
    }
    AjustesCanto(const AjustesCanto&) = delete;
    AjustesCanto& operator=(const AjustesCanto&) = delete;
    ~AjustesCanto() override {
        Ajustes::Reset();
        plat::InstallServices(nullptr);
        AAValores::Reset();
        std::filesystem::remove_all(services.dataDir);
    }
    // Returns the bytes as they are on disk. A missing file gives an empty string, which fails the
    // searches made on it.
    [[nodiscard]] std::string Leido() const {
        std::ifstream in(services.dataDir / Ajustes::kNombreFichero, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(AjustesCanto, TheAdvancedToleranceIsSavedAndReadBackAndOthersAreIgnored) {
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::ToleranciaCanto(), 50);
    Ajustes::CambiarToleranciaCanto(30);
    EXPECT_EQ(Ajustes::ToleranciaCanto(), 50);
    EXPECT_FALSE(std::filesystem::exists(services.dataDir / Ajustes::kNombreFichero)) << "nothing to save";
    // A second key is stored first, so the save of the tolerance has to keep the text size as
    // well.
    Ajustes::CambiarTamanoTexto(125);
    Ajustes::CambiarToleranciaCanto(25);
    EXPECT_NE(Leido().find("sing-tolerance=25\n"), std::string::npos) << Leido();
    // Clears the values in memory, so the 25 and 125 checked below can come only from the file.
    Ajustes::Reset();
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::ToleranciaCanto(), 25);
    EXPECT_EQ(Ajustes::TamanoTexto(), 125);
    // Going back to the default has to replace the 25 already on disk; otherwise the next load
    // would bring it back.
    Ajustes::CambiarToleranciaCanto(50);
    Ajustes::Reset();
    Ajustes::Cargar();
    EXPECT_EQ(Ajustes::ToleranciaCanto(), 50);
}

}  // namespace
