/*
 * Builds the exam screen in stages and hands it to a fixture. Each builder stores the nodes it
 * makes in a shared Arbol, and later builders read those pointers, so the order is fixed: note
 * bank and levels panel, listening panel, answer panel, then Cablear, which joins the scripts
 * across panels. The finished root moves into TestApp, and Arbol keeps plain pointers into it.
 * Tests derive from ExamenEnPantalla, act through Pulsar and judge the outcome from labels, audio
 * events and the globals in AAValores.
 */
#pragma once

// A hand-built tree with the exam's two panels wired as the screens wire them,
// on a headless app: listening panel, answer panel, note bank, a levels panel
// the listening panel returns to.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exam/AAUtilExamen.h"
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/ClonarButton_UI.h"
#include "exam/ComprobarEntrenamiento.h"
#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"
#include "exam/ExamenFixture.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "exam/IniciarNuevoEntrenamiento_UI.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "exam/ResponderEntrenamiento_UI.h"
#include "exam/SeleccionarButtonIntervaloExamen_UI.h"
#include "exam/SeleccionarButtonIntervaloResponder_UI.h"
#include "platform/EventSystem.h"
#include "screens/ValoresPanel.h"
#include "support/TestApp.h"

namespace examen_prueba {

// Heights of the question area in its two layouts. They differ so that a test can tell from the
// height alone which layout was applied last.
inline constexpr float kAltoRespondiendo = 300;
inline constexpr float kAltoComprobado = 900;
// Normal colours of the check button: the user's own answers, the solution, and answering before a
// check. They must stay distinct, or the colour checks could not tell one state from another.
inline constexpr plat::Color kColorMio{0.9F, 0.6F, 0.2F, 1};
inline constexpr plat::Color kColorSolucion{0.3F, 0.7F, 0.4F, 1};
inline constexpr plat::Color kColorRespondiendo{0.1F, 0.3F, 0.4F, 1};

// Non-owning pointers into the node tree, null until the builder concerned has run. They are valid
// only while the tree lives.
struct Arbol {
    plat::UiNode* notas = nullptr;
    plat::UiNode* panelNiveles = nullptr;
    plat::UiNode* panelEscuchar = nullptr;
    plat::UiNode* escuchar = nullptr;
    plat::UiNode* responder = nullptr;
    plat::UiNode* mensaje = nullptr;
    plat::UiNode* contador = nullptr;
    plat::UiNode* rutinas = nullptr;
    plat::UiNode* panelEntrenar = nullptr;
    plat::UiNode* area = nullptr;
    plat::UiNode* preguntas = nullptr;
    plat::UiNode* respuestas = nullptr;
    plat::UiNode* bloqueRespuestas = nullptr;
    plat::UiNode* bloqueResultado = nullptr;
    plat::UiNode* mensajeEntrenar = nullptr;
    plat::UiNode* textoBien = nullptr;
    plat::UiNode* textoMal = nullptr;
    plat::UiNode* comprobar = nullptr;
    plat::UiNode* nuevo = nullptr;
    plat::UiNode* disposicion = nullptr;
    plat::UiNode* plantillaPregunta = nullptr;
    plat::UiNode* plantillaRespuesta = nullptr;
    plat::UiNode* marcaBien = nullptr;
    plat::UiNode* marcaMal = nullptr;
};

// Attaches the ValoresPanel script that CrearEscuchar and the tests later fetch with GetScript,
// and sets the initial visibility explicitly.
inline plat::UiNode& CrearPanel(plat::UiNode& root, const std::string& name, bool activo) {
    plat::UiNode& panel = root.AddChild(name);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(activo);
    return panel;
}

// Needs a.notas and a.panelNiveles already filled: both pointers are copied here, so setting them
// afterwards would leave the scripts with null links.
inline void CrearEscuchar(Arbol& a, plat::UiNode& root) {
    a.panelEscuchar = &CrearPanel(root, "Panel-Escuchar", true);
    a.panelEscuchar->GetScript<ValoresPanel>().panelAnterior = a.panelNiveles;
    plat::UiNode& acciones = a.panelEscuchar->AddChild("Acciones");
    a.escuchar = &CrearBoton(acciones, "Button-Escuchar", "T124");
    a.responder = &CrearBoton(acciones, "Button-Responder", "T10");
    // Hidden at first; the first press of the listen button brings it up.
    a.responder->SetActive(false);
    a.mensaje = &CrearTexto(*a.panelEscuchar, "Texto-Mensaje");
    a.contador = &CrearTexto(*a.panelEscuchar, "Texto-Contador");
    a.rutinas = &a.panelEscuchar->AddChild("Rutinas-Escuchar");
    auto& gestor = a.rutinas->AddScript<GestionarRutinasPanelEscuchar>();
    gestor.notas = a.notas;
    gestor.contadorTexto = a.contador;
    gestor.buttonResponderTest = a.responder;
}

inline void CrearPlantillas(Arbol& a) {
    plat::UiNode& holder = a.panelEntrenar->AddChild("Plantillas");
    // The inactive holder keeps the templates and marks off the screen, whatever their own active
    // flags say.
    holder.SetActive(false);
    a.plantillaPregunta = &CrearBoton(holder, "Button-Pregunta");
    a.plantillaPregunta->AddScript<SeleccionarButtonIntervaloExamen_UI>();
    // Authored hidden: the code activates every clone it makes.
    a.plantillaPregunta->SetActive(false);
    a.plantillaRespuesta = &CrearBoton(holder, "Button-Respuesta");
    a.plantillaRespuesta->AddScript<SeleccionarButtonIntervaloResponder_UI>();
    a.plantillaRespuesta->SetActive(false);
    // Unlike the two button templates, the marks keep their own flag on and are hidden just by the
    // holder.
    a.marcaBien = &holder.AddChild("Marca-Bien");
    a.marcaMal = &holder.AddChild("Marca-Mal");
}

// Builds the answer panel, hidden at first. `celdas` is the number of answer cells: SetUp passes
// the catalogue size, so six intervals give Celda-0 to Celda-5, each inactive.
inline void CrearEntrenar(Arbol& a, plat::UiNode& root, int celdas) {
    a.panelEntrenar = &CrearPanel(root, "Panel-Entrenar", false);
    // Comes first because the two cloning scripts below copy the template pointers.
    CrearPlantillas(a);
    a.area = &a.panelEntrenar->AddChild("Area-Preguntas");
    // Starts at the height that the reset layout also sets, so a fresh panel and a reset one
    // match.
    a.area->rect = plat::RectTransform::TopBand(0, kAltoRespondiendo);
    a.preguntas = &a.area->AddChild("Scroll-Preguntas").AddChild("Grid-Preguntas");
    a.preguntas->AddScript<ClonarButtonIntervalo_UI>().buttonAClonar = a.plantillaPregunta;
    a.bloqueRespuestas = &a.panelEntrenar->AddChild("Bloque-Respuestas");
    a.respuestas = &a.bloqueRespuestas->AddChild("Grid-Respuestas");
    for (int i = 0; i < celdas; ++i) {
        a.respuestas->AddChild("Celda-" + std::to_string(i)).SetActive(false);
    }
    a.respuestas->AddScript<ClonarButton_UI>().buttonAClonar = a.plantillaRespuesta;
    a.bloqueResultado = &a.panelEntrenar->AddChild("Bloque-Resultado");
    a.bloqueResultado->SetActive(false);
    a.mensajeEntrenar = &CrearTexto(*a.bloqueResultado, "Texto-MensajeEntrenar");
    a.textoBien = &CrearTexto(*a.bloqueResultado, "Texto-Bien");
    a.textoMal = &CrearTexto(*a.bloqueResultado, "Texto-Mal");
    plat::UiNode& acciones = a.panelEntrenar->AddChild("Acciones-Entrenar");
    // Left without a caption on purpose: the T129 that tests read later must have been written by
    // the reset script.
    a.comprobar = &CrearBoton(acciones, "Button-Comprobar");
    a.nuevo = &CrearBoton(acciones, "Button-NuevoExamen", "T16");
    a.disposicion = &a.panelEntrenar->AddChild("Disposicion");
}

// Runs last, since it copies pointers from nearly the whole tree. The two layout scripts share one
// node and mirror each other: what one hides, the other shows, on the same area and the same check
// button.
inline void Cablear(Arbol& a) {
    auto& despues = a.disposicion->AddScript<ActualizarUIDespuesDeComprobar_UI>();
    despues.elementosUIaDesactivar = {a.bloqueRespuestas};
    despues.elementosUIaActivar = {a.bloqueResultado};
    despues.elementoUIaEscalar = a.area;
    despues.nuevaEscalaEnY = kAltoComprobado;
    despues.buttonComprobar = a.comprobar;
    despues.colorMiRespuesta = kColorMio;
    despues.colorRespuesta = kColorSolucion;
    despues.mensajeEntrenamiento = a.mensajeEntrenar;
    auto& reinicio = a.disposicion->AddScript<ReiniciarUIDespuesDeComprobar_UI>();
    reinicio.elementosUIaActivar = {a.bloqueRespuestas};
    reinicio.elementosUIaDesactivar = {a.bloqueResultado};
    reinicio.elementoUIaEscalar = a.area;
    reinicio.nuevaEscalaEnY = kAltoRespondiendo;
    reinicio.buttonComprobar = a.comprobar;
    reinicio.colorRespuesta = kColorRespondiendo;

    auto& check = a.comprobar->AddScript<ComprobarEntrenamiento>();
    check.entrenamientoRespondido = a.preguntas;
    check.graficaResultadoBIEN = a.marcaBien;
    check.graficaResultadoMAL = a.marcaMal;
    // The check script gets the node holding the layout scripts, not a script itself; the listen
    // script below gets the same node for the reset.
    check.actualizarUIdespuesDeComprobar = a.disposicion;
    check.resultadoActualBIEN = &a.textoBien->Get<plat::TextLabel>();
    check.resultadoActualMAL = &a.textoMal->Get<plat::TextLabel>();

    auto& nuevo = a.nuevo->AddScript<IniciarNuevoEntrenamiento_UI>();
    nuevo.panelOcultar = a.panelEntrenar;
    nuevo.panelMostrar = a.panelEscuchar;
    nuevo.mensajeEntrenamiento = a.mensaje;
    nuevo.buttonEscucharTest = a.escuchar;
    nuevo.buttonResponderTest = a.responder;
    nuevo.objetoRutinasPE = a.rutinas;

    // The exam script lives on the listen button itself, which is why Escuchar() fetches it from
    // there. Its question buttons go into a.preguntas, the grid that the check script scores.
    auto& examen = a.escuchar->AddScript<CrearNuevoExamenIntervaloEntrenamiento>();
    examen.notas = a.notas;
    examen.glgIntervalo = a.preguntas;
    examen.mensajeEntrenamiento = a.mensaje;
    examen.reiniciarUIdespuesDeComprobar = a.disposicion;
    examen.objetoRutinasPE = a.rutinas;

    auto& responder = a.responder->AddScript<ResponderEntrenamiento_UI>();
    responder.panelMostrar = a.panelEntrenar;
    responder.objetoRutinasPE = a.rutinas;
}

// The listening panel in front, entered from the levels panel; every start hook
// of the visible nodes has run.
struct ExamenEnPantalla : EstadoLimpio {
    // Holds the tree that the pointers in `a` refer to; after app.reset() they dangle.
    std::unique_ptr<testing_support::TestApp> app;
    Arbol a;

    void SetUp() override {
        // Must come first: it resets AAValores and loads the catalogue, whose size is used below,
        // and the test language the scripts read their texts from.
        EstadoLimpio::SetUp();
        auto root = std::make_unique<plat::UiNode>("root");
        a.notas = &CrearNotas(*root);
        a.panelNiveles = &CrearPanel(*root, "Panel-Niveles", false);
        CrearEscuchar(a, *root);
        CrearEntrenar(a, *root, static_cast<int>(CatalogoCorto().size()));
        Cablear(a);
        app = std::make_unique<testing_support::TestApp>(std::move(root), "examen");
        // Set before the first frame so that the active panel's name already agrees with the
        // visible panel when the start hooks run.
        AAValores::panelActivo = "Panel-Escuchar";
        app->Frames(1);
    }
    void TearDown() override {
        // The tree goes before the globals are reset, so no script outlives the state it works on.
        app.reset();
        EstadoLimpio::TearDown();
    }

    // A tap on a control as the event system delivers it: only a reachable,
    // interactable control hears it; then one frame runs.
    void Pulsar(const plat::UiNode& control) {
        // A failed ASSERT leaves just this helper, not the calling test, which then carries on
        // without the tap.
        ASSERT_TRUE(plat::EventSystem::Interactable(control)) << control.Path() << " cannot be tapped";
        control.Get<plat::Button>().Click();
        app->Frames(1);
    }
    // The note starts heard since `desde`, as (seconds after it, clip).
    std::vector<std::pair<double, std::string>> Notas(double desde = 0) const {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& e : app->Audio().Events()) {
            // The small tolerance keeps a note that starts exactly at `desde` from being lost to
            // floating-point rounding.
            if (e.kind == "play" && e.time >= desde - 1e-9) {
                out.emplace_back(e.time - desde, e.clip);
            }
        }
        return out;
    }
    GestionarRutinasPanelEscuchar& Gestor() const { return a.rutinas->GetScript<GestionarRutinasPanelEscuchar>(); }
    CrearNuevoExamenIntervaloEntrenamiento& Escuchar() const {
        return a.escuchar->GetScript<CrearNuevoExamenIntervaloEntrenamiento>();
    }
    // Reads a label on the node itself. A button's caption sits in its child 0, so use Etiqueta
    // for buttons.
    std::string Texto(const plat::UiNode* n) const { return n->Get<plat::TextLabel>().text; }
};

}  // namespace examen_prueba
