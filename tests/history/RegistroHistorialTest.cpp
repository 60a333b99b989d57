#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "HistorialFixture.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "exam/ExamenFixture.h"
#include "history/FechaLocal.h"
#include "history/HistorialExamenes.h"
#include "history/RegistroHistorial.h"
#include "platform/Log.h"
#include "support/StubServices.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Activar;
using historial_prueba::Avisado;

constexpr std::int64_t kSegundo = FechaLocal::kTicksPorSegundo;
constexpr std::int64_t kAhora = 639'000'000'000'000'000;

// A data directory and a local clock the test sets.
class Servicios : public testing_support::StubServices {
public:
    std::int64_t LocalTimeTicks() override { return ticks; }
    std::int64_t ticks = kAhora;
};

// The app state holds a checked level-3 exam on the short catalogue:
// P5 up answered right, M2 up answered P5 down, P5 down unanswered.
class RegistroHistorialTest : public examen_prueba::EstadoLimpio {
protected:
    void SetUp() override {
        EstadoLimpio::SetUp();
        servicios_.dataDir = testing_support::FreshDirectory("registro");
        plat::InstallServices(&servicios_);
        plat::Log::SetQuiet(true);
        plat::Log::Clear();
        RegistroHistorial::Reset();
        Activar({0, 3, 4});
        AAValores::nivelActual = 3;
        AAValores::intervalosExamen = {{3, 60}, {0, 50}, {4, 70}};
        AAValores::intervalosRespuesta = {{3, true}, {4, false}, {-1, false}};
    }
    void TearDown() override {
        RegistroHistorial::Reset();
        plat::InstallServices(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(servicios_.dataDir, ec);
        EstadoLimpio::TearDown();
    }
    [[nodiscard]] std::filesystem::path Ruta() const { return servicios_.dataDir / RegistroHistorial::kFichero; }
    [[nodiscard]] std::vector<ExamenRegistrado> Guardados() const { return HistorialExamenes(Ruta()).Leer(); }

    Servicios servicios_;
};

TEST_F(RegistroHistorialTest, AppendsTheCheckedExamWithItsSettingsAndQuestions) {
    RegistroHistorial::AlGenerarExamen();
    servicios_.ticks = kAhora + 95 * kSegundo;
    RegistroHistorial::AlComprobarExamen();

    const std::vector<ExamenRegistrado> guardados = Guardados();
    ASSERT_EQ(guardados.size(), 1U);
    const ExamenRegistrado& e = guardados[0];
    EXPECT_EQ(e.fecha, kAhora + 95 * kSegundo);
    EXPECT_EQ(e.duracion, 95 * kSegundo);
    EXPECT_EQ(e.nivel, 3);
    EXPECT_EQ(e.tiempo, 10);
    EXPECT_EQ(e.vecesRepetir, 3);
    const std::vector<IntervaloRegistrado> activos = {{0, "M2 up"}, {3, "P5 up"}, {4, "P5 down"}};
    EXPECT_EQ(e.intervalosActivos, activos);
    const std::vector<PreguntaRegistrada> preguntas = {
        {{3, "P5 up"}, 60, {3, "P5 up"}},
        {{0, "M2 up"}, 50, {4, "P5 down"}},
        {{4, "P5 down"}, 70, {-1, ""}},
    };
    EXPECT_EQ(e.preguntas, preguntas);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
    EXPECT_TRUE(plat::Log::Errors().empty());
}

TEST_F(RegistroHistorialTest, EachCheckIsOneMoreExamAndTheViewsHearOfIt) {
    const std::uint64_t antes = RegistroHistorial::Version();
    RegistroHistorial::AlComprobarExamen();
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 1U);
    const std::uint64_t despuesDeUno = RegistroHistorial::Version();
    EXPECT_GT(despuesDeUno, antes);
    // An exam checked without a start time counts no training minutes.
    EXPECT_EQ(RegistroHistorial::Examenes()[0].duracion, 0);
    RegistroHistorial::AlComprobarExamen();
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 2U);
    EXPECT_GT(RegistroHistorial::Version(), despuesDeUno);
    EXPECT_EQ(Guardados().size(), 2U);
}

TEST_F(RegistroHistorialTest, ADamagedHistoryIsSetAsideANewOneStartedAndTheUserTold) {
    const std::string basura(3000, '\x7f');
    std::ofstream(Ruta(), std::ios::binary) << basura;
    RegistroHistorial::AlComprobarExamen();

    const std::filesystem::path apartado = Ruta().string() + ".damaged-" + std::to_string(kAhora);
    ASSERT_TRUE(std::filesystem::exists(apartado));
    std::ifstream in(apartado, std::ios::binary);
    std::ostringstream leido;
    leido << in.rdbuf();
    EXPECT_TRUE(leido.str() == basura);
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(Avisado(texto::kHistorialApartado));
}

TEST_F(RegistroHistorialTest, AHistoryThatCannotBeOpenedIsSetAsideToo) {
    // A directory squats where the file should be.
    std::filesystem::create_directories(Ruta() / "x");
    RegistroHistorial::AlComprobarExamen();
    const std::filesystem::path apartado = Ruta().string() + ".damaged-" + std::to_string(kAhora);
    EXPECT_TRUE(std::filesystem::is_directory(apartado / "x"));
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(Avisado(texto::kHistorialApartado));
}

TEST_F(RegistroHistorialTest, AHistoryThatCannotBeMadeNeverHoldsTheExamBack) {
    // The data directory is a file: no history can be made there, nothing is renamed.
    const std::filesystem::path datos = servicios_.dataDir;
    servicios_.dataDir = datos / "un-fichero";
    std::ofstream(servicios_.dataDir) << "x";
    EXPECT_NO_THROW(RegistroHistorial::AlComprobarExamen());
    EXPECT_TRUE(Avisado(texto::kHistorialSinGuardar));
    EXPECT_TRUE(RegistroHistorial::Examenes().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(datos), {}), 1);

    // Once it can be written again, the next check goes in.
    std::filesystem::remove(servicios_.dataDir);
    std::filesystem::create_directories(servicios_.dataDir);
    AvisoUsuario::Reset();
    RegistroHistorial::AlComprobarExamen();
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
    servicios_.dataDir = datos;
}

}  // namespace
}  // namespace historial
