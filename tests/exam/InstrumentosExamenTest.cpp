// Which instrument each question sounds in: the one chosen, or a draw per question
// from a generator of its own, so the exam's draws from the shared one stay as they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/fichero/Ajustes.h"
#include "exam/InstrumentosExamen.h"
#include "platform/AudioDevice.h"
#include "support/StubServices.h"

namespace {

struct InstrumentosExamenTest : testing::Test {
    testing_support::StubServices services;
    InstrumentosExamenTest() {
        services.dataDir = std::filesystem::path(testing::TempDir()) / ("instrumentos-" + std::to_string(getpid()));
        std::filesystem::create_directories(services.dataDir);
        plat::InstallServices(&services);
        Ajustes::Reset();
        InstrumentosExamen::Reset();
    }
    ~InstrumentosExamenTest() override {
        Ajustes::Reset();
        InstrumentosExamen::Reset();
        plat::InstallServices(nullptr);
        std::filesystem::remove_all(services.dataDir);
    }
    static std::vector<std::string> Preguntas(std::size_t n) {
        std::vector<std::string> ids;
        for (std::size_t q = 0; q < n; ++q) {
            ids.push_back(InstrumentosExamen::DePregunta(q));
        }
        return ids;
    }
};

TEST_F(InstrumentosExamenTest, EveryQuestionSoundsInTheChosenInstrument) {
    Ajustes::CambiarInstrumento("clarinet");
    InstrumentosExamen::Sortear(5);
    EXPECT_EQ(Preguntas(5), std::vector<std::string>(5, "clarinet"));
    InstrumentosExamen::SonarPregunta(3);
    EXPECT_EQ(plat::CurrentInstrument(), "clarinet");
    // Chosen after the exam was made: heard at once.
    Ajustes::CambiarInstrumento("organ");
    EXPECT_EQ(InstrumentosExamen::DePregunta(2), "organ");
}

TEST_F(InstrumentosExamenTest, ADifferentOneEachQuestionIsDrawnFromItsOwnSeededGenerator) {
    Ajustes::CambiarInstrumento(Ajustes::kAleatorio);
    services.Rng().Seed(3);
    const int compartidoAntes = services.Rng().Range(0, 1000000);
    services.Rng().Seed(3);
    InstrumentosExamen::Sembrar(9);
    InstrumentosExamen::Sortear(40);
    const std::vector<std::string> primera = Preguntas(40);
    EXPECT_EQ(services.Rng().Range(0, 1000000), compartidoAntes) << "the shared generator is not drawn from";
    const std::set<std::string> distintos(primera.begin(), primera.end());
    EXPECT_GE(distintos.size(), 5U);
    for (const std::string& id : distintos) {
        EXPECT_TRUE(std::find(std::begin(Ajustes::kInstrumentos), std::end(Ajustes::kInstrumentos), id) !=
                    std::end(Ajustes::kInstrumentos))
            << id;
    }
    // The same seed, the same instruments; each question keeps its own when heard again.
    InstrumentosExamen::Sembrar(9);
    InstrumentosExamen::Sortear(40);
    EXPECT_EQ(Preguntas(40), primera);
    InstrumentosExamen::SonarPregunta(7);
    EXPECT_EQ(plat::CurrentInstrument(), primera[7]);
}

}  // namespace
