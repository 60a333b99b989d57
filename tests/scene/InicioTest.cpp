// The real scene started on the shipped assets, as the app starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/IniciarApp.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "core/nrbf/FlujoPrueba.h"
#include "platform/Files.h"
#include "platform/TextResources.h"
#include "platform/headless/ScriptRunner.h"
#include "scene/Scene.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// Starts the app on a data directory (kept between two starts of one test).
struct Arranque {
    // The order matters: the app's own data directory is dropped, services on the caller's
    // directory are installed, and only then does Load run, so the record is read from and written
    // to the given place. An existing directory is left as it is, which lets a second start find
    // the files of the first.
    explicit Arranque(const std::filesystem::path& data) {
        AAValores::Reset();
        app = std::make_unique<TestApp>(scene::BuildScene(), "inicio");
        std::filesystem::remove_all(app->DataDir());
        std::filesystem::create_directories(data);
        services = std::make_unique<plat::HeadlessServices>(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", data);
        plat::InstallServices(services.get());
        app->App().Load();
        app->Frames(1);
    }
    // A destructor's body runs before the members are destroyed, so the static values are cleared
    // while the scene still exists.
    ~Arranque() { AAValores::Reset(); }
    plat::UiNode& Nodo(const std::string& path) { return plat::ScriptRunner::Resolve(app->Root(), path); }
    std::string Texto(const std::string& path) { return Nodo(path).Get<plat::TextLabel>().text; }

    std::unique_ptr<TestApp> app;
    std::unique_ptr<plat::HeadlessServices> services;
};

// The stream of a new record, spelled out from the layout for the shipped catalogue.
prueba::Bytes NuevoRegistro(const std::vector<std::string>& etiquetas) {
    using prueba::Flujo;
    // Object ids are handed out in one sequence: 1 the record, 2 the library, 3 and 4 the lists, 5
    // the language string, 6 and 7 their arrays, then the items from 8 on. With 57 intervals these
    // take 8 to 64, the 40 levels 65 to 104, and the label strings start at 105.
    const auto n = static_cast<std::int32_t>(etiquetas.size());
    std::int32_t capacidad = 4;
    // The array is as long as a list grown by doubling from 4: 4, 8, 16, 32, 64 for 57 entries.
    // The spare places are written too, so the capacity shows in the bytes.
    while (capacidad < n) {
        capacidad *= 2;
    }
    Flujo f;
    f.U8(0).I32(1).I32(-1).I32(1).I32(0);
    f.U8(12).I32(2).Texto("cantrelo");
    f.U8(5).I32(1).Texto("IntervalosEntrenamiento").I32(9);
    // The order of these names is repeated twice below, in the member types and in the values. A
    // member that is added or moved has to change in all three places.
    for (const char* m : {"intervalosResultados", "nivelesResultados", "idiomaId", "vecesRepetir", "teoriaActivaId",
                          "nivelActivoId", "tiempo", "opcionRitmoVariable", "ritmoVariable"}) {
        f.Texto(m);
    }
    f.Raw({3, 3, 1, 0, 0, 0, 0, 0, 0}).Texto(prueba::kListaIntervalos).Texto(prueba::kListaNiveles);
    f.Raw({8, 8, 8, 8, 1, 1}).I32(2);
    // A new record's values, in member order: references to the two lists, English, 5 repeats, no
    // active theory page or level (-1), a time of 10, and both rhythm options off.
    f.Ref(3).Ref(4).Cadena(5, "EN").I32(5).I32(-1).I32(-1).I32(10).U8(0).U8(0);
    for (const auto& [id, clase, arreglo, tamano, ref] :
         {std::tuple{3, prueba::kListaIntervalos, "IntervaloResultado[]", n, 6},
          std::tuple{4, prueba::kListaNiveles, "NivelResultado[]", 40, 7}}) {
        f.U8(4).I32(id).Texto(clase).I32(3).Texto("_items").Texto("_size").Texto("_version").Raw({4, 0, 0});
        // The count is written twice, as _size and as _version, because a list filled by adding
        // one item at a time raises its version once per item.
        f.Texto(arreglo).I32(2).Raw({8, 8}).Ref(ref).I32(tamano).I32(tamano);
    }
    f.U8(7).I32(6).U8(0).I32(1).I32(capacidad).U8(4).Texto("IntervaloResultado").I32(2);
    for (std::int32_t k = 0; k < n; ++k) {
        f.Ref(8 + k);
    }
    f.U8(13).U8(static_cast<std::uint8_t>(capacidad - n));  // 57 of 64: seven nulls in one run
    // The 40 levels also sit in an array of 64, the next doubling after 32, which leaves the 24
    // nulls written after the references.
    f.U8(7).I32(7).U8(0).I32(1).I32(64).U8(4).Texto("NivelResultado").I32(2);
    for (std::int32_t k = 0; k < 40; ++k) {
        f.Ref(8 + n + k);
    }
    f.Raw({13, 24});
    for (std::int32_t k = 0; k < n; ++k) {
        // Only the first item spells out its class and members. Later ones give their own id and
        // point to id 8 for the description, so the first must come before them.
        if (k == 0) {
            f.U8(5).I32(8).Texto("IntervaloResultado").I32(4);
            f.Texto("idIntervalo").Texto("ejerciciosBien").Texto("ejerciciosMal").Texto("activo");
            f.Raw({1, 0, 0, 0, 8, 8, 1}).I32(2);
        } else {
            f.U8(1).I32(8 + k).I32(8);
        }
        // The string ids follow the last level's id: 48 + 57 + k is 105 for the first label, and
        // the same sum as 8 + n + 40 + k. A different number of levels would change the 48.
        f.Cadena(48 + n + k, etiquetas[static_cast<std::size_t>(k)]).I32(0).I32(0).U8(0);
    }
    for (std::int32_t k = 0; k < 40; ++k) {
        if (k == 0) {
            // The same scheme for the levels: the description goes with the first one, id 8 + n,
            // which is 65 for 57 intervals.
            f.U8(5).I32(8 + n).Texto("NivelResultado").I32(3);
            f.Texto("idNivel").Texto("ejerciciosBien").Texto("ejerciciosMal").Raw({0, 0, 0, 8, 8, 8}).I32(2);
        } else {
            f.U8(1).I32(8 + n + k).I32(8 + n);
        }
        f.I32(k).I32(0).I32(0);
    }
    f.U8(11);
    return f.bytes;
}

TEST(Inicio, FirstStartUpWritesTheNewRecordAndASecondReadsItBackUnchanged) {
    const auto data = testing_support::FreshDirectory("primera");
    prueba::Bytes primera;
    {
        // Each start has a block of its own, so the first app is gone before the second one reads
        // the file.
        Arranque a(data);
        EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
        std::vector<std::string> etiquetas;
        for (const Intervalo& i : *AAValores::intervalosColeccion->Intervalos) {
            etiquetas.push_back(i.IdIntervalo.value());
        }
        ASSERT_EQ(etiquetas.size(), 57U);
        primera = plat::Files::ReadShared(data / "cantrelo.bin");
        // The whole file is compared byte for byte, so a changed default, member order or id fails
        // here even if the app could still read its own output.
        EXPECT_EQ(primera, NuevoRegistro(etiquetas));
        EXPECT_EQ(AAValores::ultimasPosicionesEnX.size(), AAValores::ejemploColeccion->Ejemplos->size());
        EXPECT_EQ(AAValores::nivelActual, -1);
    }
    {
        Arranque b(data);
        EXPECT_TRUE(plat::Log::Errors().empty());
        // Starting on an existing record must leave the file's bytes alone. The explicit save
        // below then tests the writer on data that came from the reader.
        EXPECT_EQ(plat::Files::ReadShared(data / "cantrelo.bin"), primera);
        // What was read, written again, gives the same bytes.
        AAValores::miHerramienta->SalvarEntrenamiento();
        EXPECT_EQ(plat::Files::ReadShared(data / "cantrelo.bin"), primera);
    }
    std::filesystem::remove_all(data);
}

TEST(Inicio, ChoosingSpanishRewritesTheLabelsAndTheNextStartIsInSpanish) {
    const auto data = testing_support::FreshDirectory("idioma");
    {
        Arranque a(data);
        EXPECT_EQ(a.Texto("Panel-Inicio/Texto-Lema"), "Ear training for musical intervals");
        a.app->Tap(a.Nodo("Panel-Inicio/Button-Idioma"));
        ASSERT_TRUE(a.Nodo("Panel-Idiomas").ActiveInHierarchy());
        a.app->Tap(a.Nodo("Panel-Idiomas/Tarjeta/Opciones/Idioma-ES"));
        EXPECT_EQ(a.Texto("Panel-Inicio/Texto-Lema"), "Entrenamiento auditivo de intervalos");
        EXPECT_EQ(a.Texto("Panel-Idiomas/Tarjeta/Texto-IdiomaActual"), "Español (idioma actual)");
        const auto contorno = [&](const char* id) {
            return a.Nodo(std::string("Panel-Idiomas/Tarjeta/Opciones/Idioma-") + id).Get<plat::Image>().outlineWidth;
        };
        EXPECT_GT(contorno("ES"), contorno("EN"));  // the language in use stands out
        EXPECT_FALSE(a.Nodo("Panel-Inicio/Button-Idioma/EN").ActiveSelf());
        EXPECT_TRUE(a.Nodo("Panel-Inicio/Button-Idioma/ES").ActiveSelf());
        a.app->Tap(a.Nodo("Panel-Idiomas/Tarjeta/Button-AceptarIdioma"));
        EXPECT_FALSE(a.Nodo("Panel-Idiomas").ActiveInHierarchy());
        EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
    }
    {
        // The constructor resets the static values, so the Spanish found here can only have come
        // from the data directory.
        Arranque b(data);
        EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "ES");
        EXPECT_EQ(b.Texto("Panel-Inicio/Texto-Lema"), "Entrenamiento auditivo de intervalos");
        EXPECT_TRUE(b.Nodo("Panel-Inicio/Button-Idioma/ES").ActiveSelf());
    }
    std::filesystem::remove_all(data);
}

TEST(Inicio, AnUnreadableSaveFileIsKeptAsideAndANewRecordStarts) {
    const auto data = testing_support::FreshDirectory("danado");
    // These bytes begin like a real record, a 0 and then the number 1 in four bytes, and break off
    // inside the next number. The reader therefore fails partway through the header, not on the
    // first byte.
    const prueba::Bytes basura{0, 1, 0, 0, 0, 0xFF, 0xFF};
    plat::Files::WriteReplacing(data / "cantrelo.bin", basura);
    {
        Arranque a(data);
        ASSERT_NE(AAValores::miIntervalosEntrenamiento, nullptr);
        EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IntervalosResultados.Count(), 57);
        EXPECT_EQ(a.Texto("Panel-Inicio/Texto-Lema"), "Ear training for musical intervals");
        // One error, no more: it tells under which name the old file was kept.
        ASSERT_EQ(plat::Log::Errors().size(), 1U);
        EXPECT_NE(plat::Log::Errors()[0].find("kept as cantrelo.bin.damaged-"), std::string::npos);
    }
    std::vector<std::filesystem::path> apartados;
    // The end of the kept file's name is not fixed, so the directory is searched by prefix.
    // Exactly one match is expected, holding the original bytes.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename().string().rfind("cantrelo.bin.damaged-", 0) == 0) {
            apartados.push_back(entry.path());
        }
    }
    ASSERT_EQ(apartados.size(), 1U);
    EXPECT_EQ(plat::Files::ReadShared(apartados[0]), basura);
    EXPECT_TRUE(plat::Files::Exists(data / "cantrelo.bin"));
    std::filesystem::remove_all(data);
}

TEST(Inicio, EveryLanguageHasATextForEveryLabelAtTheSameIndices) {
    AAValores::Reset();
    TestApp app(scene::BuildScene(), "textos");
    const std::size_t fijos = app.Root().GetScript<IniciarApp>().textosDinamicos.size();
    EXPECT_GE(fijos, 6U);
    // Labels take their texts from index 0 upwards and the messages start at
    // kNotificacionPocosIntervalos, so more labels than that would run into the messages.
    EXPECT_LE(fijos, static_cast<std::size_t>(texto::kNotificacionPocosIntervalos));
    const plat::TextResources recursos(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text");
    const std::unique_ptr<Idioma> ingles = Fichero::Cargar_de_Resources_Fichero_XML_Idioma("EN");
    ASSERT_TRUE(ingles && ingles->Textos);
    const std::vector<std::string>& base = *ingles->Textos;
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        const std::string id = ofrecido.id;
        const std::unique_ptr<Idioma> idioma = Fichero::Cargar_de_Resources_Fichero_XML_Idioma(id);
        ASSERT_TRUE(idioma && idioma->Textos) << id;
        const auto& textos = *idioma->Textos;
        // Texts are looked up by index, so a file with one entry too few or too many would shift
        // the meaning of what follows.
        EXPECT_EQ(textos.size(), base.size()) << id;
        EXPECT_GE(textos.size(), std::max<std::size_t>(texto::kCantidadTextos, fijos)) << id;
        EXPECT_EQ(idioma->IdIdioma, id);
        EXPECT_EQ(idioma->Descripcion, ofrecido.nombre) << id;
        for (std::size_t i = 0; i < fijos; ++i) {
            EXPECT_FALSE(textos[i].empty()) << id << " has no text for label " << i;
        }
        for (int i = texto::kNotificacionPocosIntervalos; i <= texto::kEtiquetaTiempo; ++i) {
            // Texts 136 and 137 may be empty here, but the comparison with English below still
            // covers them.
            if (i != 136 && i != 137) {
                EXPECT_FALSE(textos[static_cast<std::size_t>(i)].empty()) << id << " has no message " << i;
            }
        }
        // What English shows, every language shows, and a sentence is never left in English.
        for (std::size_t i = 0; i < std::min(textos.size(), base.size()); ++i) {
            EXPECT_EQ(textos[i].empty(), base[i].empty()) << id << " text " << i;
            // The size counts bytes, not letters. Texts of up to 40 bytes may match the English,
            // since names and short words can be the same in two languages.
            if (id != "EN" && base[i].size() > 40) {
                EXPECT_NE(textos[i], base[i]) << id << " text " << i << " is the English one";
            }
        }
    }
}

// Each added language, chosen on the panel, rewrites the labels in its words,
// marks its badge alone, and is the language of the next start.
TEST(Inicio, EachAddedLanguageIsChosenSavedAndRestoredAfterARestart) {
    struct Caso {
        const char* id;
        const char* lema;
        const char* actual;
    };
    for (const Caso& c : {Caso{"FR", "Entraînement de l’oreille aux intervalles", "Français (langue actuelle)"},
                          Caso{"DE", "Gehörbildung für Intervalle", "Deutsch (aktuelle Sprache)"},
                          Caso{"PT", "Treino auditivo de intervalos", "Português (idioma atual)"},
                          Caso{"IT", "Allenamento dell’orecchio sugli intervalli", "Italiano (lingua attuale)"}}) {
        SCOPED_TRACE(c.id);
        // A directory per language keeps one case from starting on the language another has saved.
        const auto data = testing_support::FreshDirectory(std::string("idioma-") + c.id);
        {
            Arranque a(data);
            a.app->Tap(a.Nodo("Panel-Inicio/Button-Idioma"));
            a.app->Tap(a.Nodo(std::string("Panel-Idiomas/Tarjeta/Opciones/Idioma-") + c.id));
            EXPECT_EQ(a.Texto("Panel-Inicio/Texto-Lema"), c.lema);
            EXPECT_EQ(a.Texto("Panel-Idiomas/Tarjeta/Texto-IdiomaActual"), c.actual);
            for (const idiomas::Ofrecido& o : idiomas::kOfrecidos) {
                // Exactly one badge may be on, so each offered language is checked, not just the
                // chosen one.
                EXPECT_EQ(a.Nodo(std::string("Panel-Inicio/Button-Idioma/") + o.id).ActiveSelf(),
                          std::string(o.id) == c.id)
                    << o.id;
            }
            EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
        }
        {
            Arranque b(data);
            EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, c.id);
            EXPECT_EQ(b.Texto("Panel-Inicio/Texto-Lema"), c.lema);
            EXPECT_TRUE(b.Nodo(std::string("Panel-Inicio/Button-Idioma/") + c.id).ActiveSelf());
            // English is what a new record starts with, so its badge being off shows that the
            // saved choice replaced the default.
            EXPECT_FALSE(b.Nodo("Panel-Inicio/Button-Idioma/EN").ActiveSelf());
        }
        std::filesystem::remove_all(data);
    }
}

}  // namespace
