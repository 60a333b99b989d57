#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "HistorialFixture.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "exam/ExamenFixture.h"
#include "history/HistorialExamenes.h"
#include "history/PeticionActivar.h"
#include "history/PeticionPractica.h"
#include "history/ProgresoHistorial_UI.h"
#include "history/RegistroHistorial.h"
#include "platform/Accessible.h"
#include "platform/Button.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Dia;
using historial_prueba::Examen;
using historial_prueba::GuardarHistorial;
using historial_prueba::Minutos;

// Text i of the test language.
std::string T(int i) {
    return "T" + std::to_string(i);
}

// The page on a headless app whose local clock the test sets; texts read "T<i>".
class ProgresoHistorialTest : public examen_prueba::EstadoLimpio {
protected:
    void SetUp() override {
        EstadoLimpio::SetUp();
        auto root = std::make_unique<plat::UiNode>("root");
        plat::UiNode& plantillas = root->AddChild("Plantillas");
        plantillas.SetActive(false);
        plat::UiNode& texto = examen_prueba::CrearTexto(plantillas, "Texto");
        plat::UiNode& titulo = examen_prueba::CrearTexto(plantillas, "Titulo");
        plat::UiNode& barra = plantillas.AddChild("Barra");
        barra.Add<plat::Image>();
        plat::UiNode& carril = plantillas.AddChild("Carril");
        carril.Add<plat::Image>();
        plat::UiNode& boton = plantillas.AddChild("Boton");
        boton.Add<plat::Button>();
        examen_prueba::CrearTexto(boton, "Text");
        pagina_ = &root->AddChild("Contenido");
        pagina_->rect = plat::RectTransform::TopBand(0, 0);
        auto& progreso = pagina_->AddScript<ProgresoHistorial_UI>();
        progreso.plantillaTexto = &texto;
        progreso.plantillaTitulo = &titulo;
        progreso.plantillaBarra = &barra;
        progreso.plantillaCarril = &carril;
        progreso.plantillaBoton = &boton;
        progreso.abrirPractica = [this] { ++abierta_; };
        pagina_->SetActive(false);
        app_ = std::make_unique<testing_support::TestApp>(std::move(root), "progreso");
        app_->Services().SetLocalTime(Dia(20, 12));
        RegistroHistorial::Reset();
    }
    void TearDown() override {
        RegistroHistorial::Reset();
        app_.reset();
        EstadoLimpio::TearDown();
    }
    [[nodiscard]] std::filesystem::path Ruta() const { return app_->DataDir() / RegistroHistorial::kFichero; }
    void Mostrar() {
        pagina_->SetActive(true);
        app_->Frames(1);
    }
    [[nodiscard]] std::vector<std::string> Textos() const {
        std::vector<std::string> textos;
        for (std::size_t i = 0; i < pagina_->ChildCount(); ++i) {
            if (const auto* label = pagina_->Child(i).Find<plat::TextLabel>()) {
                textos.push_back(label->text);
            }
        }
        return textos;
    }
    [[nodiscard]] bool Muestra(const std::string& texto) const {
        const std::vector<std::string> textos = Textos();
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
    [[nodiscard]] long Cuantas(const std::string& texto) const {
        const std::vector<std::string> textos = Textos();
        return std::count(textos.begin(), textos.end(), texto);
    }

    std::unique_ptr<testing_support::TestApp> app_;
    plat::UiNode* pagina_ = nullptr;
    int abierta_ = 0;  // times the page opened the drill
};

TEST_F(ProgresoHistorialTest, DrawsWeeksPerSwitchedOnIntervalDaysAndConfusions) {
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[3].Activo = true;
    GuardarHistorial(Ruta(), {
                                 Examen(Dia(20, 9), {{0, 0}, {0, 1}, {3, 3}}, Minutos(4)),
                                 Examen(Dia(10, 9), {{0, 0}, {4, 3}}, Minutos(2)),
                             });
    Mostrar();
    // One series per switched-on interval asked: M2 up and P5 up, not P5 down (off).
    EXPECT_TRUE(Muestra("I0"));
    EXPECT_TRUE(Muestra("I3"));
    EXPECT_FALSE(Muestra("I4"));
    // M2 up: 1 of 2 this week, 1 of 1 the week before; P5 up: 1 of 1 this week.
    EXPECT_EQ(Cuantas("50%"), 1);
    EXPECT_EQ(Cuantas("100%"), 2);
    EXPECT_EQ(Cuantas("\u2013"), 9) << "six weeks a series, three of them asked";
    // Confusions in catalogue order at equal counts.
    EXPECT_TRUE(Muestra(T(texto::kConfusionOyes) + " I0 " + T(texto::kConfusionComo) + " I1 \u00b7 1 " +
                        T(texto::kConfusionVez)));
    EXPECT_TRUE(Muestra(T(texto::kConfusionOyes) + " I4 " + T(texto::kConfusionComo) + " I3 \u00b7 1 " +
                        T(texto::kConfusionVez)));
    // Days 9 to 22 of March: one exam today (4 minutes) and one on the 12th (2 minutes).
    EXPECT_EQ(Cuantas("1"), 2);
    EXPECT_EQ(Cuantas("4"), 1);
    EXPECT_EQ(Cuantas("2"), 1);
    EXPECT_TRUE(Muestra("9"));
    EXPECT_TRUE(Muestra("22"));
    for (const int titulo : {texto::kProgresoAciertos, texto::kProgresoExamenesDia, texto::kProgresoMinutosDia,
                             texto::kProgresoConfusiones}) {
        EXPECT_TRUE(Muestra(T(titulo))) << titulo;
    }
    EXPECT_GT(pagina_->rect.sizeDelta.y, 1000.0F);
}

TEST_F(ProgresoHistorialTest, EachConfusionCanBeComparedAndThePageSuggestsDrillingThePair) {
    // I1 heard as I4 three times, I9 right: the pair is suggested, and one tap
    // asks the drill for both and opens it.
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[1].Activo = true;
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[4].Activo = true;
    GuardarHistorial(Ruta(), {Examen(Dia(20, 9), {{1, 4}, {1, 4}, {1, 4}, {4, 4}})});
    (void)PeticionPractica::Tomar();
    Mostrar();
    EXPECT_TRUE(Muestra(T(texto::kSugerenciaTitulo)));
    const plat::UiNode* sugerencia = pagina_->FindChild("Texto-Sugerencia");
    ASSERT_NE(sugerencia, nullptr);
    // Named as the catalogue names them now.
    EXPECT_EQ(sugerencia->Get<plat::TextLabel>().text,
              T(texto::kSugerenciaPracticar) + " " + acceso::IdDeIntervalo(1) + ", " + acceso::IdDeIntervalo(4));
    const plat::UiNode* comparar = pagina_->FindChild("Button-Comparar-1");
    ASSERT_NE(comparar, nullptr);
    EXPECT_EQ(comparar->Get<plat::Accessible>().name, T(texto::kComparar) + " I1, I4");
    EXPECT_EQ(pagina_->FindChild("Button-Comparar-2"), nullptr);
    plat::UiNode* boton = pagina_->FindChild("Button-Sugerencia");
    ASSERT_NE(boton, nullptr);
    boton->Get<plat::Button>().onClick.Invoke(boton, "onClick");
    EXPECT_EQ(abierta_, 1);
    EXPECT_EQ(PeticionPractica::Tomar(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_FALSE(PeticionPractica::Tomar().has_value()) << "taken once";
}

// Every switched-on interval at 90 % over its last 20: the next one is named, and
// one tap (a named button, so keys and screen readers reach it) asks the custom
// panel to switch it on and opens it.
TEST_F(ProgresoHistorialTest, AddAnIntervalOpensTheCustomPanelWithTheNextOneAsked) {
    int abiertoPersonalizar = 0;
    pagina_->GetScript<ProgresoHistorial_UI>().abrirPersonalizar = [&abiertoPersonalizar] { ++abiertoPersonalizar; };
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    GuardarHistorial(Ruta(), {Examen(Dia(20, 9), std::vector<std::pair<std::int32_t, std::int32_t>>(20, {0, 0}))});
    (void)PeticionActivar::Tomar();
    Mostrar();
    const plat::UiNode* sugerencia = pagina_->FindChild("Texto-Sugerencia");
    ASSERT_NE(sugerencia, nullptr);
    const std::string& texto = sugerencia->Get<plat::TextLabel>().text;
    ASSERT_EQ(texto.rfind(T(texto::kSugerenciaAnadir) + " ", 0), 0U) << texto;
    const std::string nombrado = texto.substr(T(texto::kSugerenciaAnadir).size() + 1);
    plat::UiNode* boton = pagina_->FindChild("Button-Anadir");
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->Child(0).Get<plat::TextLabel>().text, T(texto::kSugerenciaAnadirBoton));
    EXPECT_EQ(boton->Get<plat::Accessible>().name, T(texto::kSugerenciaAnadirBoton) + " " + nombrado);
    EXPECT_EQ(pagina_->FindChild("Button-Sugerencia"), nullptr);
    boton->Get<plat::Button>().onClick.Invoke(boton, "onClick");
    EXPECT_EQ(abiertoPersonalizar, 1);
    const std::optional<std::int32_t> pedido = PeticionActivar::Tomar();
    ASSERT_TRUE(pedido.has_value());
    EXPECT_NE(*pedido, 0);
    EXPECT_EQ(acceso::IdDeIntervalo(*pedido), nombrado);
    EXPECT_EQ(abierta_, 0) << "not the drill";
}

TEST_F(ProgresoHistorialTest, NothingMissedSaysKeepGoingWithNoButton) {
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    GuardarHistorial(Ruta(), {Examen(Dia(20, 9), {{0, 0}, {1, 1}})});
    Mostrar();
    const plat::UiNode* sugerencia = pagina_->FindChild("Texto-Sugerencia");
    ASSERT_NE(sugerencia, nullptr);
    EXPECT_EQ(sugerencia->Get<plat::TextLabel>().text, T(texto::kSugerenciaSeguir));
    EXPECT_EQ(pagina_->FindChild("Button-Sugerencia"), nullptr);
}

// Rollback-journal mode, where another program's write lock also keeps readers out.
TEST_F(ProgresoHistorialTest, ABusyHistoryNeverShowsAnEmptyPageNorAnExamNotAdded) {
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    GuardarHistorial(Ruta(), {Examen(Dia(20, 9), {{0, 0}})});
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otro, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Mostrar();
    EXPECT_FALSE(Muestra(T(texto::kProgresoVacio)));
    EXPECT_FALSE(historial_prueba::Avisado(texto::kHistorialSinGuardar));
    sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    // Asked again a little later, and shown.
    app_->Frames(130);
    EXPECT_TRUE(Muestra("I0"));
}

// In the window the history has a thread of its own: the page asks, the frames go
// on, and the result is drawn in the frame that gets it back.
TEST_F(ProgresoHistorialTest, WithItsOwnThreadTheHistoryIsReadOffTheFrameAndShownWhenBack) {
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    GuardarHistorial(Ruta(), {Examen(Dia(20, 9), {{0, 0}, {0, 1}})});
    RegistroHistorial::EnSegundoPlano(true);
    RegistroHistorial::Reset();
    Mostrar();
    auto& progreso = pagina_->GetScript<ProgresoHistorial_UI>();
    for (int i = 0; i < 1000 && progreso.Esperando(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RegistroHistorial::Aplicar();
        app_->Frames(1);
    }
    EXPECT_FALSE(progreso.Esperando());
    EXPECT_TRUE(Muestra("I0"));
    EXPECT_EQ(Cuantas("50%"), 1);
    RegistroHistorial::Reset();
    RegistroHistorial::EnSegundoPlano(false);
}

TEST_F(ProgresoHistorialTest, AnEmptyHistorySaysSo) {
    Mostrar();
    EXPECT_EQ(Textos(), (std::vector<std::string>{T(texto::kProgresoVacio)}));
}

TEST_F(ProgresoHistorialTest, RedrawsWhenAnExamIsAddedAndWhenShownAgain) {
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = true;
    Mostrar();
    EXPECT_FALSE(Muestra("I0"));
    // A check while the page is open.
    AAValores::indicesIntervalosActivos = {0};
    AAValores::nivelActual = 1;
    AAValores::intervalosExamen = {{0, 60}};
    AAValores::intervalosRespuesta = {{0, true}};
    RegistroHistorial::AlComprobarExamen();
    app_->Frames(1);
    EXPECT_TRUE(Muestra("M2 up"));
    // Switched off while the page is hidden: gone when it is shown again.
    pagina_->SetActive(false);
    app_->Frames(1);
    AAValores::miIntervalosEntrenamiento->IntervalosResultados[0].Activo = false;
    Mostrar();
    EXPECT_FALSE(Muestra("M2 up"));
    EXPECT_TRUE(Muestra(T(texto::kProgresoSinSeries)));
}

}  // namespace
}  // namespace historial
