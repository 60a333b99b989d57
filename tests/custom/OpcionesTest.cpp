// The training options: both sliders write the record as they move, and the save
// button refuses fewer than two intervals or saves, rebuilds and moves on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "custom/SalvarConfiguracionEntrenamiento.h"
#include "custom/SliderTiempo_UI.h"
#include "custom/SliderVecesRepetir_UI.h"
#include "exam/ClonarButton_UI.h"
#include "exam/ExamenFixture.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/ValoresPanel.h"
#include "support/AppPrueba.h"
#include "support/RegistroPrueba.h"

namespace {

using testing_support::Registro;

// Sizes the record, the catalogue and the answer cells alike, so one index means the same interval
// in all three.
constexpr int kIntervalos = 4;

void CargarCatalogo() {
    auto coleccion = std::make_unique<IntervalosColeccion>();
    // The list is optional and has to be created before anything is pushed into it.
    coleccion->Intervalos.emplace();
    for (int i = 0; i < kIntervalos; ++i) {
        Intervalo intervalo;
        intervalo.IdIntervalo = "I" + std::to_string(i);
        // Even entries are ascending, which the preview test relies on: interval 0 plays its notes
        // one after the other, so its routine is still running when the test looks.
        intervalo.Orden = i % 2 == 0 ? "Ascendente" : "Armonico";
        intervalo.Distancia = 3 + i;
        coleccion->Intervalos->push_back(intervalo);
    }
    AAValores::intervalosColeccion = std::move(coleccion);
}

struct Rango {
    float minimo;
    float maximo;
    bool enteros;
};

// SetUp prepares the record and catalogue, and each test then calls Montar. What a test changes in
// the record between the two is what the sliders start from.
struct Opciones : testing_support::AppPrueba {
    void Montar(Rango repeticiones = {1, 10, true}, Rango tiempos = {1, 30, true}) {
        auto root = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& notas = examen_prueba::CrearNotas(*root);
        respuestas = &root->AddChild("Grid-Respuestas");
        for (int i = 0; i < kIntervalos; ++i) {
            // The cells start hidden, so a visible one later shows that the answer buttons were
            // rebuilt.
            respuestas->AddChild("Celda-" + std::to_string(i)).SetActive(false);
        }
        plat::UiNode& plantilla = examen_prueba::CrearBoton(*root, "Button-Respuesta");
        plantilla.SetActive(false);
        respuestas->AddScript<ClonarButton_UI>().buttonAClonar = &plantilla;
        notificacion = &root->AddChild("Notificacion");
        notificacion->SetActive(false);
        niveles = &root->AddChild("Panel-Niveles");
        niveles->AddScript<ValoresPanel>();
        niveles->SetActive(false);

        panel = &root->AddChild("Panel-Personalizar");
        panel->AddScript<ValoresPanel>();
        plat::UiNode& rutinas = panel->AddChild("Rutinas-Personalizar");
        gestor = &rutinas.AddScript<GestionarRutinasPanelPersonalizar>();
        gestor->notas = &notas;
        plat::UiNode& opciones = panel->AddChild("Opciones");
        etiquetaRepeticiones = &opciones.AddChild("Texto-Repeticiones").Add<plat::TextLabel>();
        plat::UiNode& sliderR = opciones.AddChild("Slider-Repeticiones");
        repeticionesSlider = &Slider(sliderR, repeticiones);
        etiquetaTiempo = &opciones.AddChild("Texto-Tiempo").Add<plat::TextLabel>();
        plat::UiNode& sliderT = opciones.AddChild("Slider-Tiempo");
        tiempoSlider = &Slider(sliderT, tiempos);
        sliderT.AddScript<SliderTiempo_UI>().tiempo = &etiquetaTiempo->Node();
        // Added last because it needs the time slider's node, which has to exist by then.
        auto& r = sliderR.AddScript<SliderVecesRepetir_UI>();
        r.vecesRepetir = &etiquetaRepeticiones->Node();
        r.sliderTiempo = &sliderT;
        guardar = &opciones.AddChild("Button-Guardar");
        guardar->Add<plat::Button>();
        auto& s = guardar->AddScript<SalvarConfiguracionEntrenamiento>();
        s.vecesRepetir = repeticionesSlider;
        s.tiempo = tiempoSlider;
        s.glgResponder = respuestas;
        s.objetoRutinasPP = &rutinas;
        s.objetoNotificacion = notificacion;
        s.panelMostrar = niveles;

        Arrancar(std::move(root), "opciones");
    }
    void SetUp() override {
        testing_support::EstadoDePrueba(kIntervalos);
        CargarCatalogo();
    }
    static plat::Slider& Slider(plat::UiNode& node, Rango rango) {
        auto& slider = node.Add<plat::Slider>();
        slider.minValue = rango.minimo;
        slider.maxValue = rango.maximo;
        slider.wholeNumbers = rango.enteros;
        // Set without notifying, so building the slider changes nothing in the record. After the
        // start frame the record's value has replaced it, 5 instead of 1 for a new record.
        slider.SetValueWithoutNotify(rango.minimo);
        return slider;
    }
    static void Activar(const std::vector<int>& indices) {
        for (const int i : indices) {
            Registro().IntervalosResultados[i].Activo = true;
        }
    }
    void Guardar() const { guardar->Get<plat::Button>().Click(); }
    // Looks at the disk, so it tells a real save from a change held only in memory.
    bool HayFichero() const { return plat::Files::Exists(app->DataDir() / "cantrelo.bin"); }
    // Reads the file back into a new object. Call it only once HayFichero holds, as the tests
    // dereference the result.
    static std::unique_ptr<IntervalosEntrenamiento> Guardado() {
        return Fichero::Cargar_Fichero_IntervalosEntrenamiento(Fichero::RutaFicheroPersistencia());
    }
    std::size_t BotonesDeRespuesta() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < respuestas->ChildCount(); ++i) {
            // A cell counts when it is shown and holds exactly one child, its copy of the button.
            // A second copy left by a rebuild would drop it from the count.
            if (respuestas->Child(i).ActiveSelf() && respuestas->Child(i).ChildCount() == 1) {
                ++n;
            }
        }
        return n;
    }

    // These pointers refer to nodes and components owned by the tree given to Arrancar. Montar
    // sets them anew, so they are valid only while that app lives.
    plat::UiNode* panel = nullptr;
    plat::UiNode* niveles = nullptr;
    plat::UiNode* notificacion = nullptr;
    plat::UiNode* respuestas = nullptr;
    plat::UiNode* guardar = nullptr;
    plat::Slider* repeticionesSlider = nullptr;
    plat::Slider* tiempoSlider = nullptr;
    plat::TextLabel* etiquetaRepeticiones = nullptr;
    plat::TextLabel* etiquetaTiempo = nullptr;
    GestionarRutinasPanelPersonalizar* gestor = nullptr;
};

TEST_F(Opciones, ANewRecordShowsFiveListensAndTempoTen) {
    Montar();
    EXPECT_EQ(repeticionesSlider->Value(), 5.0F);
    EXPECT_EQ(tiempoSlider->Value(), 10.0F);
    // The label is a text followed by the value: "T122" and 5 here, "T140" and 10 for the tempo.
    EXPECT_EQ(etiquetaRepeticiones->text, "T1225");
    EXPECT_EQ(etiquetaTiempo->text, "T14010");
    EXPECT_EQ(Registro().VecesRepetir, 5);
    EXPECT_EQ(Registro().Tiempo, 10);
}

struct Movimiento {
    float valor;
    std::int32_t registro;
    const char* etiqueta;
};

TEST_F(Opciones, TheSlidersWriteTheRecordAtOnceTruncatedTowardZero) {
    // The wide range with fractions lets negative and broken values through, which the default
    // whole-number sliders would not.
    Montar({-5, 40, false}, {-5, 40, false});
    // -2.5 must give -2; rounding down would give -3. The tempo label shows the truncated number,
    // unlike the listens label below.
    const Movimiento tiempos[] = {{7, 7, "T1407"}, {7.9F, 7, "T1407"}, {-2.5F, -2, "T140-2"}, {0.4F, 0, "T1400"}};
    for (const Movimiento& m : tiempos) {
        tiempoSlider->SetValue(m.valor);
        EXPECT_EQ(Registro().Tiempo, m.registro) << m.valor;
        EXPECT_EQ(etiquetaTiempo->text, m.etiqueta) << m.valor;
    }
    // The listens label shows the slider's own value, the record its whole part.
    const Movimiento repeticiones[] = {{3, 3, "T1223"}, {2.5F, 2, "T1222.5"}, {-1.75F, -1, "T122-1.75"}};
    for (const Movimiento& m : repeticiones) {
        repeticionesSlider->SetValue(m.valor);
        EXPECT_EQ(Registro().VecesRepetir, m.registro) << m.valor;
        EXPECT_EQ(etiquetaRepeticiones->text, m.etiqueta) << m.valor;
    }
    EXPECT_FALSE(HayFichero()) << "moving a slider saves nothing";
}

// The values are set before Montar because the scripts read them at the start. The held value goes
// back into the record as well: 99 becomes 10 and 0 becomes 1.
TEST_F(Opciones, RecordValuesOutsideTheRangesAreHeldAtTheEnds) {
    Registro().VecesRepetir = 99;
    Registro().Tiempo = 0;
    Montar();
    EXPECT_EQ(repeticionesSlider->Value(), 10.0F);
    EXPECT_EQ(tiempoSlider->Value(), 1.0F);
    EXPECT_EQ(Registro().VecesRepetir, 10);
    EXPECT_EQ(Registro().Tiempo, 1);
    EXPECT_EQ(etiquetaRepeticiones->text, "T12210");
    EXPECT_EQ(etiquetaTiempo->text, "T1401");
}

TEST_F(Opciones, FewerThanTwoIntervalsRaiseTheNotificationAndSaveNothing) {
    const std::vector<std::vector<int>> casos = {{}, {2}};
    for (const auto& activos : casos) {
        // Each round builds a fresh app by calling SetUp and TearDown by hand. The framework still
        // makes its own calls around the test, so both have to bear being run twice in a row.
        SetUp();
        Activar(activos);
        Montar();
        Guardar();
        // The list of active intervals is filled in even when the save is refused.
        EXPECT_EQ(AAValores::indicesIntervalosActivos, std::vector<std::int32_t>(activos.begin(), activos.end()));
        EXPECT_EQ(AAValores::idNotificacion, texto::kNotificacionPocosIntervalos);
        EXPECT_TRUE(AAValores::mostrarNotificacion);
        EXPECT_TRUE(notificacion->ActiveSelf());
        EXPECT_FALSE(HayFichero());
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_FALSE(niveles->ActiveSelf());
        EXPECT_EQ(BotonesDeRespuesta(), 0U);
        EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
        TearDown();
    }
}

TEST_F(Opciones, TwoIntervalsAreSavedWithTheSlidersAndLeadToTheNextPanel) {
    Activar({1, 3});
    Montar();
    repeticionesSlider->SetValue(3);
    tiempoSlider->SetValue(7);
    Guardar();
    EXPECT_EQ(AAValores::indicesIntervalosActivos, (std::vector<std::int32_t>{1, 3}));
    // Asserted, because the comparison below dereferences what is loaded from the file.
    ASSERT_TRUE(HayFichero());
    const auto guardado = Guardado();
    // Compares the whole record with the file. The single values after it show that the sliders'
    // moves and the chosen intervals got there, not just matching defaults.
    EXPECT_EQ(*guardado, Registro());
    EXPECT_EQ(guardado->VecesRepetir, 3);
    EXPECT_EQ(guardado->Tiempo, 7);
    EXPECT_TRUE(guardado->IntervalosResultados[1].Activo);
    EXPECT_FALSE(guardado->IntervalosResultados[2].Activo);
    EXPECT_EQ(BotonesDeRespuesta(), 2U);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(niveles->ActiveSelf());
    EXPECT_EQ(AAValores::panelActivo, "Panel-Niveles");
    // The panel being left is noted in the next one as the panel before it.
    EXPECT_EQ(niveles->GetScript<ValoresPanel>().panelAnterior, panel);
    EXPECT_FALSE(notificacion->ActiveSelf());
    EXPECT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
}

TEST_F(Opciones, APreviewPlaysOnAfterARefusalAndStopsOnASave) {
    Activar({0});
    Montar();
    gestor->ReproducirIntervalo(0);  // ascending: the second note waits for the tempo gap
    // Without a running preview the two checks after the saves would mean nothing.
    ASSERT_EQ(gestor->RunningRoutines(), 1U);
    Guardar();
    EXPECT_EQ(gestor->RunningRoutines(), 1U);
    // Interval 0 is already on, so this adds interval 2 and reaches the minimum of two.
    Activar({0, 2});
    Guardar();
    EXPECT_EQ(gestor->RunningRoutines(), 0U);
    EXPECT_TRUE(niveles->ActiveSelf());
}

TEST_F(Opciones, ALanguageChangeWhileHiddenRewritesBothLabelsWhenShown) {
    Montar();
    panel->SetActive(false);
    testing_support::CargarIdiomaDePrueba("U");
    AAValores::actualizarTextosDinamicosEnPanelPersonalizar = true;
    // The hidden panel does not react during these frames: the label keeps its old text, and the
    // request has to wait until the panel is shown.
    app->Frames(3);
    EXPECT_EQ(etiquetaRepeticiones->text, "T1225");
    panel->SetActive(true);
    app->Frames(1);
    EXPECT_EQ(etiquetaRepeticiones->text, "U1225");
    EXPECT_EQ(etiquetaTiempo->text, "U14010");
    // One flag serves both labels, so it may go down only when both have been rewritten, here
    // within a single frame.
    EXPECT_FALSE(AAValores::actualizarTextosDinamicosEnPanelPersonalizar);
}

}  // namespace
