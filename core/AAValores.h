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
// Reset() restores the initial values (process start, and tests).
class AAValores {
public:
    static std::unique_ptr<Idioma> idiomaActual;
    static std::unique_ptr<EjemplosColeccion> ejemploColeccion;
    static std::unique_ptr<IntervalosColeccion> intervalosColeccion;
    static std::unique_ptr<IntervalosEntrenamiento> miIntervalosEntrenamiento;
    static std::unique_ptr<AAUtil> miHerramienta;
    static std::int32_t posLimiteArriba;
    static std::int32_t posLimiteAbajo;
    static std::vector<float> ultimasPosicionesEnX;
    static std::vector<std::int32_t> posicionesAdicionales;
    static float deplazamientoDeNotaEnX;
    static float deplazamientoDeLineasAdicionalesEnX;
    static plat::UiNode* personalizarTransform;
    static std::string panelActivo;
    static std::int32_t midiMinimo;
    static std::int32_t midiMaximo;
    static std::int32_t midiCentral;
    static std::int32_t posMidiCentral;
    static std::int32_t nivelActual;
    static std::vector<std::int32_t> indicesIntervalosActivos;
    static std::vector<IntervaloExamen> intervalosExamen;
    static std::vector<std::int32_t> posicionesNotasAReproducir;
    static std::vector<IntervaloRespuesta> intervalosRespuesta;
    static std::int32_t indiceIntervaloRespuestaActual;
    static std::int32_t cantidadNiveles;
    static bool actualizarEstadisticasPorNivel;
    static bool actualizarEstadisticasPorIntervalos;
    static std::string idiomaPorDefecto;
    static bool iniciadoNuevoEntrenamiento;
    static std::int32_t estadoBotonComprobar;
    static plat::UiNode* menuNavegacionTeoriaTransform;
    static constexpr std::int32_t idMaximaTeoria = 13;
    static bool actualizarMenuTeoria;
    static bool actualizarMenuNiveles;
    static bool cargarTodosLosResultados;
    static bool mostrarNotificacion;
    static std::int32_t idNotificacion;
    static std::int32_t resultadoActualBIEN;
    static std::int32_t resultadoActualMAL;
    static bool actualizarTextosDinamicosEnPanelResultados;
    static bool actualizarTextosDinamicosEnPanelPersonalizar;
    static bool esActivoPanelIdiomas;

    static void Reset();
};
