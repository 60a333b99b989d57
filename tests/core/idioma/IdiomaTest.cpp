/*
 * Drives the language features through a small widget tree that is built by hand and started as an
 * application, then worked by taps, a key press or direct calls on the shared AAUtil. Pantalla
 * builds the tree and keeps raw pointers into it; the fixture Idiomas hands the tree to a TestApp
 * and offers readers for labels and icons. The scripts share their state through the static
 * members of AAValores, so the fixture resets these around each test. Arrancar has to run before a
 * test looks at labels, icons or the loaded language, and a record meant to be found at the start
 * has to be saved before it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/IniciarApp.h"
#include "core/fichero/Fichero.h"
#include "core/idioma/AceptarIdioma_UI.h"
#include "core/idioma/ActivarMenuIdioma_UI.h"
#include "core/idioma/CargarIdioma.h"
#include "core/idioma/ClonarTexto.h"
#include "core/idioma/CrearIdiomaTemporal.h"
#include "platform/Files.h"
#include "platform/headless/ScriptRunner.h"
#include "support/TestApp.h"

namespace {

using testing_support::TestApp;

// A small screen: four fixed labels (label 3 cloned onto a second label), the
// language button with three icons, and a language panel with EN and ES choices.
struct Pantalla {
    // Owns the tree only until SetUp moves it into the TestApp. The raw pointers below stay valid
    // after that, because moving a unique_ptr hands over ownership and leaves the nodes where they
    // are; they must not be used once the application has been destroyed.
    std::unique_ptr<plat::UiNode> root = std::make_unique<plat::UiNode>("Inicio");
    IniciarApp* inicio = nullptr;
    plat::TextLabel* copia = nullptr;
    plat::UiNode* iconos = nullptr;
    plat::UiNode* panel = nullptr;

    Pantalla() {
        inicio = &root->AddScript<IniciarApp>();
        // The position in textosDinamicos is the index of the text a label shows, so label 0 is
        // compared with DevolverTextoI(0), and the order of insertion matters.
        for (int i = 0; i < 4; ++i) {
            inicio->textosDinamicos.push_back(&root->AddChild("fijo" + std::to_string(i)).Add<plat::TextLabel>());
        }
        copia = &root->AddChild("copia").Add<plat::TextLabel>();
        inicio->textosDinamicos[3]->Node().AddScript<ClonarTexto>().textoAClonar = copia;
        iconos = &root->AddChild("Button-Idioma");
        // "es" and "ES" differ in case only, and the order fixes the positions in Iconos(): 0 is
        // EN, 1 is es, 2 is ES. A match that ignored case would show up as the wrong flag at
        // position 1.
        for (const char* id : {"EN", "es", "ES"}) {
            iconos->AddChild(id);
        }
        inicio->buttonIdioma = iconos;
        panel = &root->AddChild("Panel-Idiomas");
        panel->rect = plat::RectTransform::Stretch();
        // Starts closed, so a test has to tap "Abrir" before it can tap one of the language
        // buttons.
        panel->SetActive(false);
        int y = 300;
        for (const char* id : {"EN", "ES", "NL"}) {
            plat::UiNode& b = panel->AddChild(std::string("Idioma-") + id);
            // y grows before it is used, so the three buttons get 500, 700 and 900 and a tap on
            // one of them cannot land on another.
            b.rect = plat::RectTransform::At(0.5F, 0, 400, 120, 0, static_cast<float>(y += 200));
            b.Add<plat::Image>();
            b.Add<plat::Button>();
            auto& s = b.AddScript<CargarIdioma>();
            s.buttonIdioma = iconos;
            s.nombreFicheroIdioma = id;  // NL is not shipped
        }
        plat::UiNode& cerrar = panel->AddChild("Button-AceptarIdioma");
        cerrar.rect = plat::RectTransform::At(0.5F, 1, 400, 120, 0, -200);
        cerrar.Add<plat::Image>();
        cerrar.Add<plat::Button>();
        cerrar.AddScript<AceptarIdioma_UI>().panelIdioma = panel;
        plat::UiNode& abrir = root->AddChild("Abrir");
        abrir.rect = plat::RectTransform::At(0.5F, 0, 200, 100, 0, 100);
        abrir.Add<plat::Image>();
        abrir.Add<plat::Button>();
        abrir.AddScript<ActivarMenuIdioma_UI>().panelIdioma = panel;
    }
};

struct Idiomas : ::testing::Test {
    Pantalla p;
    std::unique_ptr<TestApp> app;

    void SetUp() override {
        // The statics outlive a single test, so values left by an earlier one are dropped before
        // the application is built.
        AAValores::Reset();
        app = std::make_unique<TestApp>(std::move(p.root), "idioma");
    }
    void TearDown() override {
        // The application goes first, so its scripts are gone before the values they share are
        // cleared.
        app.reset();
        AAValores::Reset();
    }
    // Kept apart from SetUp so that a test can still write a record to disk between the building
    // of the application and its start.
    void Arrancar() {
        app->App().Load();
        app->Frames(1);
    }
    std::string Texto(int i) const { return p.inicio->textosDinamicos[static_cast<std::size_t>(i)]->text; }
    // One flag per icon in child order, taken from the node's own active state, so {true, false,
    // false} means that EN alone is shown.
    std::vector<bool> Iconos() const {
        std::vector<bool> v;
        for (std::size_t i = 0; i < p.iconos->ChildCount(); ++i) {
            v.push_back(p.iconos->Child(i).ActiveSelf());
        }
        return v;
    }
    plat::UiNode& Nodo(const std::string& path) { return plat::ScriptRunner::Resolve(app->Root(), path); }
};

TEST_F(Idiomas, FirstStartUpComesUpInEnglishWithItsIconAlone) {
    Arrancar();
    // The streamed front() is evaluated only when the expectation fails, that is, when the log
    // holds at least one error, so an empty log is no problem here.
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "EN");
    EXPECT_EQ(Texto(0), AAValores::miHerramienta->DevolverTextoI(0));
    EXPECT_EQ(Iconos(), (std::vector<bool>{true, false, false}));
}

TEST_F(Idiomas, LabelThreeShowsTheLanguageNameThenItsTextAndTheCloneTheTextAlone) {
    Arrancar();
    // Calls the two steps directly, without the panel: load the language first, then rewrite the
    // labels from it. In the other order the labels would still carry the previous language.
    AAUtil& util = *AAValores::miHerramienta;
    util.CargarIdioma("ES");
    util.ActualizarTextosSegunIdioma_UI(p.inicio->textosDinamicos);
    const std::string t3 = util.DevolverTextoI(3);
    EXPECT_EQ(Texto(3), "Español " + t3);
    EXPECT_EQ(p.copia->text, t3);
    EXPECT_EQ(Texto(1), util.DevolverTextoI(1));
}

TEST_F(Idiomas, ChoosingALanguageRewritesLabelsMarksItsIconRaisesFlagsAndSaves) {
    Arrancar();
    app->Tap(Nodo("Abrir"));
    EXPECT_TRUE(AAValores::esActivoPanelIdiomas);
    app->Tap(Nodo("Panel-Idiomas/Idioma-ES"));
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "ES");
    EXPECT_EQ(Texto(0), AAValores::miHerramienta->DevolverTextoI(0));
    EXPECT_EQ(AAValores::idiomaActual->IdIdioma, "ES");
    EXPECT_EQ(Iconos(), (std::vector<bool>{false, false, true}));  // "es" differs in case only
    EXPECT_TRUE(AAValores::actualizarTextosDinamicosEnPanelResultados);
    EXPECT_TRUE(AAValores::actualizarTextosDinamicosEnPanelPersonalizar);
    EXPECT_TRUE(p.panel->ActiveSelf());  // the panel stays open
    // Loads the record again from disk, because the value in memory would be ES even if nothing
    // had been saved.
    const auto saved = Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia());
    EXPECT_EQ(saved->IdiomaId, "ES");
}

TEST_F(Idiomas, AMissingLanguageChangesNothingAndSavesNothing) {
    Arrancar();
    // Taken after the start, so that any write the start itself makes is not mistaken for one
    // caused by the failed choice.
    const auto before = plat::Files::ReadShared(Fichero::RutaFicheroPersistencia());
    const std::string shown = Texto(2);
    app->Tap(Nodo("Abrir"));
    app->Tap(Nodo("Panel-Idiomas/Idioma-NL"));
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "EN");
    EXPECT_EQ(AAValores::idiomaActual->IdIdioma, "EN");
    EXPECT_EQ(Texto(2), shown);
    EXPECT_EQ(Iconos(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(plat::Files::ReadShared(Fichero::RutaFicheroPersistencia()), before);
    // ASSERT rather than EXPECT, since the next line indexes element 0 and must not run on an
    // empty log.
    ASSERT_EQ(plat::Log::Errors().size(), 1U);
    EXPECT_NE(plat::Log::Errors()[0].find("Idioma-NL"), std::string::npos);
}

TEST_F(Idiomas, ARecordNamingAnUnshippedLanguageStartsInTheDefaultOne) {
    // The collection is in place only while the record is created and saved; it is dropped again
    // before Arrancar, so the start has to work from what is on disk.
    AAValores::intervalosColeccion = std::make_unique<IntervalosColeccion>();
    AAValores::intervalosColeccion->Intervalos.emplace();
    auto registro = AAUtil().CrearIntervaloEntrenamiento();
    // An id shaped like a path, which no shipped language has. The start must fall back to EN,
    // also put EN in the record in memory, and log exactly one error.
    registro->IdiomaId = "../../etc/passwd";
    Fichero::Salvar_Fichero_IntervalosEntrenamiento(*registro);
    AAValores::intervalosColeccion.reset();
    Arrancar();
    EXPECT_EQ(AAValores::idiomaActual->IdIdioma, "EN");
    EXPECT_EQ(AAValores::miIntervalosEntrenamiento->IdiomaId, "EN");
    EXPECT_EQ(Iconos(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Texto(0), AAValores::miHerramienta->DevolverTextoI(0));
    ASSERT_EQ(plat::Log::Errors().size(), 1U);
    EXPECT_NE(plat::Log::Errors()[0].find("starting in EN"), std::string::npos);
}

TEST_F(Idiomas, IconsMatchExactlyAndAnUnknownIdHidesThemAll) {
    Arrancar();
    struct Caso {
        std::optional<std::string> id;
        std::vector<bool> visibles;
    };
    // "En" equals neither "EN" nor "es", so no icon is shown, and a null id gives the same result.
    // The cases run on the same icons one after another, so each call must also hide what the
    // previous one showed.
    for (const Caso& c : {Caso{"ES", {false, false, true}}, Caso{"es", {false, true, false}},
                          Caso{"En", {false, false, false}}, Caso{std::nullopt, {false, false, false}}}) {
        AAValores::miIntervalosEntrenamiento->IdiomaId = c.id;
        AAValores::miHerramienta->CambiarIconoIdioma_UI(*p.iconos);
        EXPECT_EQ(Iconos(), c.visibles) << c.id.value_or("(null)");
    }
}

TEST_F(Idiomas, TheBackKeyClosesThePanel) {
    Arrancar();
    app->Tap(Nodo("Abrir"));
    ASSERT_TRUE(p.panel->ActiveSelf());
    app->App().Events().PressKey(plat::Key::Back);
    app->Frames(1);
    EXPECT_FALSE(p.panel->ActiveSelf());
    EXPECT_FALSE(AAValores::esActivoPanelIdiomas);
}

TEST_F(Idiomas, ATextIndexTheLanguageLacksIsAnError) {
    Arrancar();
    // One index far past the end and one below zero: both must throw and not return an empty text.
    EXPECT_THROW((void)AAValores::miHerramienta->DevolverTextoI(100000), std::out_of_range);
    EXPECT_THROW((void)AAValores::miHerramienta->DevolverTextoI(-1), std::out_of_range);
    // The message says which file is short.
    try {
        (void)AAValores::miHerramienta->DevolverTextoI(100000);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("EN.xml) has no text 100000"), std::string::npos) << e.what();
    }
}

TEST_F(Idiomas, TheToolButtonWritesItsDocumentAndASecondPressReplacesIt) {
    Arrancar();
    CrearIdiomaTemporal tool;
    tool.idIdioma = "XX";
    tool.descripcion = "Prueba";
    tool.textos = {"uno", "dos"};
    tool.GuardarIdioma();
    tool.textos = {"tres"};
    tool.GuardarIdioma();
    // Read back as raw bytes, so indentation, line ends and the final newline all count. "uno" and
    // "dos" from the first press must be gone, which shows that the file is replaced and not
    // appended to.
    const auto bytes = plat::Files::ReadShared(app->DataDir() / "idioma.xml");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Idioma xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <IdIdioma>XX</IdIdioma>\n"
              "  <Descripcion>Prueba</Descripcion>\n"
              "  <Textos>\n"
              "    <string>tres</string>\n"
              "  </Textos>\n"
              "</Idioma>\n");
}

}  // namespace
