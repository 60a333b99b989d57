#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/idioma/Idioma.h"
#include "core/registros/EjemplosColeccion.h"
#include "core/registros/IntervaloExamen.h"
#include "core/registros/IntervaloRespuesta.h"
#include "core/registros/IntervalosColeccion.h"
#include "core/registros/IntervalosEntrenamiento.h"

namespace plat {
class UiNode;
}
class AAUtil;

// The states of the check button, held in AAValores::estadoBotonComprobar.
namespace estado_comprobar {
inline constexpr std::int32_t kRespondiendo = 1;   // answering; the next press checks
inline constexpr std::int32_t kMisRespuestas = 2;  // checked, the own answers shown
inline constexpr std::int32_t kSolucion = 3;       // the solution shown
}  // namespace estado_comprobar

// The app state: one set of values for the whole run, shared by every script.
// Reset() restores the initial values (process start, and tests). Each line says
// who writes the value and who reads it; "Fixed" ones are set by Reset() alone.
class AAValores {
public:
    // Catalogues, record and toolbox, made by the start-up (core/IniciarApp.cpp).
    // W: CargarIdioma (core/idioma). R: DevolverTextoI, history's progress page
    static std::unique_ptr<Idioma> idiomaActual;
    // W: start-up. R: start-up, staff/ drawing the examples
    static std::unique_ptr<EjemplosColeccion> ejemploColeccion;
    // W: start-up. R: acceso::IntervaloDelCatalogo, new record
    static std::unique_ptr<IntervalosColeccion> intervalosColeccion;
    // W: start-up, InicializarPersistenciaBIN (core/fichero). R: everyone through acceso::Registro()
    static std::unique_ptr<IntervalosEntrenamiento> miIntervalosEntrenamiento;
    // W: start-up. R: acceso::Herramienta() (the toolbox, every folder)
    static std::unique_ptr<AAUtil> miHerramienta;

    // The staff (theory examples): positions in staff steps and layout units.
    // Fixed: the highest step without a ledger line. R: staff/AAUtilPentagrama
    static std::int32_t posLimiteArriba;
    // Fixed: the lowest step without a ledger line. R: staff/AAUtilPentagrama
    static std::int32_t posLimiteAbajo;
    // W: start-up (one pen per example), staff/. R: staff/
    static std::vector<float> ultimasPosicionesEnX;
    // W and R: staff/AAUtilPentagrama (ledger lines of a note)
    static std::vector<std::int32_t> posicionesAdicionales;
    // Fixed: a note's advance. R: staff/AAUtilPentagrama, ApartarAlteracionDeSegunda
    static float deplazamientoDeNotaEnX;
    // Fixed: a ledger line's offset. R: staff/, scene/Pentagrama
    static float deplazamientoDeLineasAdicionalesEnX;

    // The exam: its notes, level, questions and answers.
    // Fixed: lowest note played. R: exam/AAUtilExamen, ReproducirPreguntasComprobadas_UI
    static std::int32_t midiMinimo;
    // Fixed: highest note played. R: the same two
    static std::int32_t midiMaximo;
    // Fixed: middle C; read by nothing now
    static std::int32_t midiCentral;
    // Fixed: middle C's child index among the note players. R: exam/AAUtilReproduccion
    static std::int32_t posMidiCentral;
    // W: levels/ActivarNivel. R: exam/ (question count), history/RegistroHistorial
    static std::int32_t nivelActual;
    // W: ExtraerIndicesIntervalosEntrenamientosActivos (exam/). R: custom/SalvarConfiguracionEntrenamiento, history/
    static std::vector<std::int32_t> indicesIntervalosActivos;
    // W: exam/AAUtilExamen (a new sequence). R: exam/ playback and checking, history/RegistroHistorial,
    // exam/MarcaPregunta
    static std::vector<IntervaloExamen> intervalosExamen;
    // W: exam/AAUtilExamen. R: exam/ playback
    static std::vector<std::int32_t> posicionesNotasAReproducir;
    // W: exam/AAUtilExamen (cleared), exam/AAUtilRespuesta (answers). R: exam/ checking, history/RegistroHistorial
    static std::vector<IntervaloRespuesta> intervalosRespuesta;
    // W: exam/AAUtilRespuesta (the answer being entered). R: scene/ResaltarRespuestaActual, exam/SenalarSinRespuesta
    static std::int32_t indiceIntervaloRespuestaActual;
    // W: true by exam/AAUtilExamen (a new exam is armed), false by exam/AAUtilBotonesExamen and levels/ActivarNivel.
    // R: exam/CrearNuevoExamenIntervaloEntrenamiento, exam/LimpiarContadorAlArmar
    static bool iniciadoNuevoEntrenamiento;
    // One of estado_comprobar. W: exam/ComprobarEntrenamiento, CrearNuevoExamenIntervaloEntrenamiento.
    // R: the same, exam/ReproducirPreguntasComprobadas_UI, exam/MarcaPregunta
    static std::int32_t estadoBotonComprobar;
    // W: exam/AAUtilComprobacion (the check). R: exam/MostrarPuntuacion
    static std::int32_t resultadoActualBIEN;
    // W: exam/AAUtilComprobacion (the check). R: exam/MostrarPuntuacion
    static std::int32_t resultadoActualMAL;

    // Levels and results.
    // Fixed: 40. R: core/fichero (a new record), levels/AAUtilNiveles
    static std::int32_t cantidadNiveles;
    // W: results/ActivarDesactivarVistaResultadosTODOS_UI (the view toggle). R: results/ClonarTextoResultadoACTIVOS_UI
    static bool cargarTodosLosResultados;

    // The custom panel.
    // W: custom/ClonarToggleYButton_UI (the grid). R: custom/AAUtilSeleccion
    static plat::UiNode* personalizarTransform;

    // Navigation and the theory pages.
    // W: screens/AAUtilNavegacion. R: exam/AAUtilBotonesExamen, screens/ (top menu)
    static std::string panelActivo;
    // W: screens/AAUtilTeoria (the open page's bar). R: screens/AAUtilTeoria
    static plat::UiNode* menuNavegacionTeoriaTransform;
    // Fixed: the number of theory pages. R: screens/, scene/
    static constexpr std::int32_t idMaximaTeoria = 13;

    // Language.
    // Fixed: "EN". R: core/fichero (a new record), core/idioma (fallback)
    static std::string idiomaPorDefecto;
    // W: core/idioma/ActivarMenuIdioma_UI (open), AceptarIdioma_UI (closed). R: screens/NavegarAtras_UI (no Back)
    static bool esActivoPanelIdiomas;

    // The notification banner.
    // W: core/AvisoUsuario, custom/SalvarConfiguracionEntrenamiento (raise). R and cleared:
    // screens/GestionarNotificacion_UI
    static bool mostrarNotificacion;
    // The text to show. W: core/AvisoUsuario, custom/SalvarConfiguracionEntrenamiento. R: screens/AAUtilNotificacion
    static std::int32_t idNotificacion;

    // Refresh flags: raised by whoever changes the data behind a display; the
    // display's per-frame hook reads the flag, clears it and redraws.
    // Raised: exam/AAUtilComprobacion (a check), levels/ClonarElemento_UI (start). Cleared: levels/ClonarElemento_UI
    static bool actualizarEstadisticasPorNivel;
    // Raised: exam/AAUtilComprobacion, custom/ActivarDesactivarToggle_UI, results/ (view toggle, start).
    // Cleared: results/ClonarTextoResultadoACTIVOS_UI and ClonarTextoResultadoTODOS_UI
    static bool actualizarEstadisticasPorIntervalos;
    // Raised: screens/AAUtilTeoria. Cleared: screens/RepresentarTeoriaActivaEnMenuTeoria_UI
    static bool actualizarMenuTeoria;
    // Raised: levels/ActivarNivel, ClonarElemento_UI. Cleared: levels/ClonarElemento_UI
    static bool actualizarMenuNiveles;
    // Raised: core/idioma/CargarIdioma (language chosen). Cleared: results/ActivarDesactivarVistaResultadosTODOS_UI
    static bool actualizarTextosDinamicosEnPanelResultados;
    // Raised: core/idioma/CargarIdioma (language chosen). Cleared: custom/SliderVecesRepetir_UI
    static bool actualizarTextosDinamicosEnPanelPersonalizar;

    static void Reset();
};
