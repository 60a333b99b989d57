/*
 * Follows the training record through creation, saving, reading and failed writes, using real
 * files in a temporary directory. The fixture installs services that point there and sets a
 * catalogue of three intervals, from which AAUtil builds new records. InicializarPersistenciaBIN
 * reads the file, or creates a record and writes it, and leaves the result in
 * AAValores::miIntervalosEntrenamiento. SalvarEntrenamiento writes that shared record back. The
 * cases compare this state with the bytes on disk and with the notices pending in AvisoUsuario.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "core/nrbf/EntrenamientoNrbf.h"
#include "core/nrbf/FlujoPrueba.h"
#include "core/nrbf/NrbfError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "support/StubServices.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Makes a request for a text resource fail loudly, so these cases cannot come to depend on the
// shipped assets.
class ServiciosTemporales : public testing_support::StubServices {
public:
    std::string LoadTextResource(const std::string& name) override {
        throw plat::ResourceError("no resources in this test: " + name);
    }
};

class FicheroEntrenamiento : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string that ends
        // with them. The name it makes is unique, which keeps parallel runs apart.
        std::string plantilla = (std::filesystem::temp_directory_path() / "cantrelo-entrenamiento-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        raiz_ = plantilla;
        servicios_.dataDir = raiz_;
        plat::InstallServices(&servicios_);
        AAValores::Reset();
        // Set after the reset, so that this catalogue is the known starting state of a case.
        AAValores::intervalosColeccion = std::make_unique<IntervalosColeccion>();
        AAValores::intervalosColeccion->Intervalos = std::vector<Intervalo>{{"2m", 2, "m", "Ascendente", "2m", 1},
                                                                            {"5J", 5, "J", "Descendente", "5J", 7},
                                                                            {"8J", 8, "J", "Armonico", "8J", 12}};
    }
    void TearDown() override {
        plat::InstallServices(nullptr);
        AAValores::Reset();
        std::filesystem::remove_all(raiz_);
    }

    // The file name is spelled out here and not taken from Fichero, so a change of name there
    // makes a test fail.
    [[nodiscard]] std::filesystem::path Ruta() const { return raiz_ / "cantrelo.bin"; }

    std::filesystem::path raiz_;
    ServiciosTemporales servicios_;
    AAUtil util_;
};

TEST_F(FicheroEntrenamiento, NewRecordHasTheDefaultsAndOneResultPerIntervalAndLevel) {
    const std::unique_ptr<IntervalosEntrenamiento> registro = util_.CrearIntervaloEntrenamiento();
    EXPECT_EQ(registro->IdiomaId, "EN");
    EXPECT_EQ(registro->VecesRepetir, 5);
    EXPECT_EQ(registro->TeoriaActivaId, -1);
    EXPECT_EQ(registro->NivelActivoId, -1);
    EXPECT_EQ(registro->Tiempo, 10);
    EXPECT_FALSE(registro->OpcionRitmoVariable);
    EXPECT_FALSE(registro->RitmoVariable);

    const std::vector<IntervaloResultado> intervalos{{"2m", 0, 0, false}, {"5J", 0, 0, false}, {"8J", 0, 0, false}};
    EXPECT_EQ(registro->IntervalosResultados.Items(), intervalos);
    // The list carries a capacity and a version beside its items. Three additions leave room for 4
    // and a version of 3.
    EXPECT_EQ(registro->IntervalosResultados.Capacidad(), 4);
    EXPECT_EQ(registro->IntervalosResultados.Version(), 3);
    // Stops the case if the count is wrong, because the loop below indexes up to 39.
    ASSERT_EQ(registro->NivelesResultados.Count(), 40);
    for (std::int32_t k = 0; k < 40; ++k) {
        EXPECT_EQ(registro->NivelesResultados[k], (NivelResultado{k, 0, 0}));
    }
    // Room that starts at 4 and doubles goes 4, 8, 16, 32, 64, so 40 levels end with 64. One
    // addition per level gives version 40.
    EXPECT_EQ(registro->NivelesResultados.Capacidad(), 64);
    EXPECT_EQ(registro->NivelesResultados.Version(), 40);
}

TEST_F(FicheroEntrenamiento, NewRecordFollowsTheAppStateItIsMadeFrom) {
    AAValores::idiomaPorDefecto = "ES";
    AAValores::cantidadNiveles = 3;
    // An interval without an id must give a result without an id, not one with an empty string.
    AAValores::intervalosColeccion->Intervalos = std::vector<Intervalo>{{std::nullopt, 1, {}, {}, {}, 0}};
    const std::unique_ptr<IntervalosEntrenamiento> registro = util_.CrearIntervaloEntrenamiento();
    EXPECT_EQ(registro->IdiomaId, "ES");
    EXPECT_EQ(registro->NivelesResultados.Count(), 3);
    ASSERT_EQ(registro->IntervalosResultados.Count(), 1);
    EXPECT_EQ(registro->IntervalosResultados[0].IdIntervalo, std::nullopt);
}

TEST_F(FicheroEntrenamiento, NewRecordNeedsTheIntervalCatalogue) {
    // Without a catalogue the call throws; it does not return a record with no intervals.
    AAValores::intervalosColeccion.reset();
    EXPECT_THROW(util_.CrearIntervaloEntrenamiento(), std::logic_error);
}

TEST_F(FicheroEntrenamiento, FirstStartUpCreatesTheRecordAndWritesIt) {
    ASSERT_FALSE(Fichero::Existe_Fichero_Persistencia(Fichero::RutaFicheroPersistencia()));
    util_.InicializarPersistenciaBIN();

    ASSERT_NE(AAValores::miIntervalosEntrenamiento, nullptr);
    // A second record made from the same app state has to be equal, so it can serve as the
    // expected value.
    EXPECT_EQ(*AAValores::miIntervalosEntrenamiento, *util_.CrearIntervaloEntrenamiento());
    EXPECT_EQ(Fichero::RutaFicheroPersistencia(), Ruta().string());
    EXPECT_EQ(plat::Files::ReadShared(Ruta()),
              EntrenamientoNrbf::EscribirEntrenamiento(*AAValores::miIntervalosEntrenamiento));
}

TEST_F(FicheroEntrenamiento, LaterStartUpReadsTheFileAndDoesNotRewriteIt) {
    // This record has two intervals and the fixture's catalogue three, so a record rebuilt from
    // the catalogue could not pass for the one read.
    const IntervalosEntrenamiento guardado = prueba::RegistroDosIntervalos();
    Fichero::Salvar_Fichero_IntervalosEntrenamiento(guardado);
    const Bytes antes = plat::Files::ReadShared(Ruta());

    util_.InicializarPersistenciaBIN();
    ASSERT_NE(AAValores::miIntervalosEntrenamiento, nullptr);
    EXPECT_EQ(*AAValores::miIntervalosEntrenamiento, guardado);  // not adapted to the three-interval catalogue
    EXPECT_EQ(plat::Files::ReadShared(Ruta()), antes);
}

TEST_F(FicheroEntrenamiento, UnreadableFileStopsTheLoadAndLeavesTheStateEmpty) {
    // Three bytes are too short for a record. The error reaches the caller, no default record
    // takes its place, and the file keeps its bytes.
    plat::Files::WriteReplacing(Ruta(), Bytes{0x00, 0x01, 0x00});
    EXPECT_THROW(util_.InicializarPersistenciaBIN(), NrbfError);
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento, nullptr);
    EXPECT_EQ(plat::Files::ReadShared(Ruta()), (Bytes{0x00, 0x01, 0x00}));
}

TEST_F(FicheroEntrenamiento, SaveWritesTheCurrentRecordWhole) {
    util_.InicializarPersistenciaBIN();
    // Changes an interval, a level and a plain field away from their defaults, so the comparison
    // after reading covers all three parts.
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[1].Activo = true;
    AAValores::miIntervalosEntrenamiento->NivelesResultados[4].EjerciciosBien = 6;
    AAValores::miIntervalosEntrenamiento->TeoriaActivaId = 9;
    util_.SalvarEntrenamiento();

    const std::unique_ptr<IntervalosEntrenamiento> leido =
        Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia());
    EXPECT_EQ(*leido, *AAValores::miIntervalosEntrenamiento);
}

TEST_F(FicheroEntrenamiento, ExistsOnlyForARegularFile) {
    EXPECT_FALSE(Fichero::Existe_Fichero_Persistencia(Ruta().string()));
    // Something with the right name exists now, but a directory must not count as a saved record.
    // It has to be removed before a file can be written at that path.
    std::filesystem::create_directory(Ruta());
    EXPECT_FALSE(Fichero::Existe_Fichero_Persistencia(Ruta().string()));
    std::filesystem::remove(Ruta());
    plat::Files::WriteReplacing(Ruta(), Bytes{1});
    EXPECT_TRUE(Fichero::Existe_Fichero_Persistencia(Ruta().string()));
}

TEST_F(FicheroEntrenamiento, FirstRecordThatCannotBeWrittenIsKeptInMemoryAndTheUserIsTold) {
    // No file can be created below a path that is itself a file, so the first save must fail, yet
    // start-up goes on with the full default record of 40 levels.
    servicios_.dataDir = raiz_ / "un-fichero";
    plat::Files::WriteReplacing(servicios_.dataDir, Bytes{1});  // the data directory is a file
    util_.InicializarPersistenciaBIN();
    ASSERT_NE(AAValores::miIntervalosEntrenamiento, nullptr);
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->NivelesResultados.Count(), 40);
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{texto::kAvisoNoGuardado}));
    EXPECT_EQ(plat::Files::ReadShared(servicios_.dataDir), Bytes{1});
}

// Caps the size of files this process writes, so that a write stops part-way.
class LimiteDeFichero {
public:
    explicit LimiteDeFichero(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // returns an error that the saving code can handle.
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        // Lowers the soft limit and keeps the hard one, so the destructor can raise it again
        // without special rights.
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeFichero() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        // The old handler returns after the limit has been lifted, so no write meets the cap with
        // the signal active.
        std::signal(SIGXFSZ, senal_);
    }
    // A copy would restore the limit and the handler a second time, when it was itself destroyed.
    LimiteDeFichero(const LimiteDeFichero&) = delete;
    LimiteDeFichero& operator=(const LimiteDeFichero&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

TEST_F(FicheroEntrenamiento, WriteThatStopsPartWayLeavesTheOldFileWhole) {
    util_.InicializarPersistenciaBIN();
    const Bytes antes = plat::Files::ReadShared(Ruta());
    AAValores::miIntervalosEntrenamiento->Tiempo = 20;
    {
        // Half the size of the present file, so writing a record of about the same length stops in
        // the middle. The cap holds for the whole process, and the inner block lifts it before the
        // checks.
        const LimiteDeFichero limite(antes.size() / 2);
        util_.SalvarEntrenamiento();
        // Fails for the same cause as the first save; the check on pending notices needs this
        // second failure.
        util_.SalvarEntrenamiento();
    }
    EXPECT_EQ(plat::Files::ReadShared(Ruta()), antes);
    EXPECT_EQ(Fichero::Cargar_Fichero_IntervalosEntrenamiento(Ruta().string())->Tiempo, 10);
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->Tiempo, 20);  // the change stays in memory
    // One entry in the directory means that the record stands alone there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(raiz_), std::filesystem::directory_iterator()), 1)
        << "no partial temporary file is left";
    // Told once, not on every save that fails for the same cause.
    EXPECT_EQ(AvisoUsuario::Pendientes(), (std::deque<std::int32_t>{texto::kAvisoNoGuardado}));
    // The next save that goes through keeps the change.
    util_.SalvarEntrenamiento();
    EXPECT_EQ(Fichero::Cargar_Fichero_IntervalosEntrenamiento(Ruta().string())->Tiempo, 20);
}

}  // namespace
