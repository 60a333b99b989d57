// Start-ups that cannot read or write the training record: the app always ends up
// with a record (in memory if need be), the user is told why, and the language
// choice, which needs the record, works.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <functional>
#include <set>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "platform/Files.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "support/SmallFilesystem.h"
#include "support/TestApp.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::set<std::string> Nombres(const std::filesystem::path& dir) {
    std::set<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string nombre = e.path().filename().string();
        // The time in the name of a set-aside file is not the test's business.
        if (nombre.rfind("cantrelo.bin.damaged-", 0) == 0) {
            nombre = "cantrelo.bin.damaged-*";
        }
        nombres.insert(nombre);
    }
    return nombres;
}

struct Caso {
    const char* nombre;
    bool disco;  // on a small filesystem of its own (skipped where none can be mounted)
    std::function<void(const std::filesystem::path& datos)> preparar;
    std::int32_t aviso;            // the notice the banner shows
    std::set<std::string> quedan;  // the data directory after the start-up and a language choice
};

void Basura(const std::filesystem::path& datos) {
    plat::Files::WriteReplacing(datos / "cantrelo.bin", Bytes{0, 1, 0, 0, 0, 0xFF, 0xFF});
}
void SoloLectura(const std::filesystem::path& datos) {
    ASSERT_EQ(::mount(nullptr, datos.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
}
void Lleno(const std::filesystem::path& datos) {
    std::filesystem::remove_all(datos / "filler");
    testing_support::SmallFilesystem::FillDirectory(datos);
}

const Caso kCasos[] = {
    {"un directorio en su lugar",
     false,
     [](const std::filesystem::path& d) { std::filesystem::create_directories(d / "cantrelo.bin" / "fotos"); },
     texto::kAvisoRegistroApartado,
     {"cantrelo.bin", "cantrelo.bin.damaged-*"}},
    {"un fichero dañado", false, Basura, texto::kAvisoRegistroApartado, {"cantrelo.bin", "cantrelo.bin.damaged-*"}},
    {"sin espacio y sin fichero", true, Lleno, texto::kAvisoSinEspacio, {"filler"}},
    {"directorio de solo lectura sin fichero", true, SoloLectura, texto::kAvisoSinPermiso, {}},
    {"un fichero dañado que no se puede apartar",
     true,
     [](const std::filesystem::path& d) {
         Basura(d);
         SoloLectura(d);
     },
     texto::kAvisoRegistroIntacto,
     {"cantrelo.bin"}},
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

class ArranqueFallido : public testing::TestWithParam<Caso> {};

TEST_P(ArranqueFallido, RunsOnARecordTellsTheUserAndTheLanguageChoiceWorks) {
    const Caso& caso = GetParam();
    std::unique_ptr<testing_support::SmallFilesystem> disco;
    std::filesystem::path datos;
    if (caso.disco) {
        disco = std::make_unique<testing_support::SmallFilesystem>(64);
        if (!disco->Mounted()) {
            GTEST_SKIP() << disco->Reason();
        }
        datos = disco->Dir();
    } else {
        datos = testing_support::FreshDirectory("arranque");
    }
    caso.preparar(datos);
    const Bytes antes =
        plat::Files::Exists(datos / "cantrelo.bin") ? plat::Files::ReadShared(datos / "cantrelo.bin") : Bytes{};
    AAValores::Reset();
    {
        testing_support::TestApp app(scene::BuildScene(), "arranque");
        plat::HeadlessServices servicios(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", datos);
        plat::InstallServices(&servicios);
        app.App().Load();
        app.Frames(1);
        ASSERT_NE(AAValores::miIntervalosEntrenamiento, nullptr);
        EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IntervalosResultados.Count(), 57);
        const auto nodo = [&](const std::string& ruta) -> plat::UiNode& {
            return plat::ScriptRunner::Resolve(app.Root(), ruta);
        };
        // The notice of the start-up is on the banner after the first frame.
        plat::UiNode& banner = *app.Root().FindAny(AvisoUsuario::kNodo);
        EXPECT_TRUE(banner.ActiveInHierarchy());
        EXPECT_EQ(AAValores::idNotificacion, caso.aviso);
        EXPECT_EQ(banner.Child(0).Child(0).Get<plat::TextLabel>().text,
                  acceso::Herramienta().DevolverTextoI(caso.aviso));
        EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
        EXPECT_EQ(nodo("Panel-Inicio/Texto-Lema").Get<plat::TextLabel>().text, "Ear training for musical intervals");
        app.Tap(nodo("Panel-Inicio/Button-Idioma"));
        app.Tap(nodo("*/Idioma-ES"));
        EXPECT_EQ(nodo("Panel-Inicio/Texto-Lema").Get<plat::TextLabel>().text, "Entrenamiento auditivo de intervalos");
        EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "ES");
        EXPECT_TRUE(nodo("Panel-Inicio/Button-Idioma/ES").ActiveSelf());
        // A save that keeps failing for the same cause is told once.
        EXPECT_EQ(AAValores::idNotificacion, caso.aviso);
        EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
        plat::InstallServices(&app.Services());
    }
    std::set<std::string> quedan = Nombres(datos);
    EXPECT_EQ(quedan, caso.quedan);
    if (caso.aviso == texto::kAvisoRegistroIntacto) {
        EXPECT_EQ(plat::Files::ReadShared(datos / "cantrelo.bin"), antes) << "the unread file was written over";
    }
    AAValores::Reset();
    if (!caso.disco) {
        std::filesystem::remove_all(datos);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ArranqueFallido, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& p) { return "caso" + std::to_string(p.index); });

}  // namespace
