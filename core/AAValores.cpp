/*
 * Holds the storage of the app-wide state and gives it its starting values. The members are
 * defined without initialisers, and one function then writes them all, run once by a constant
 * placed after the definitions. Calling it again brings back the same state, including that of the
 * notices, the record saving and the settings. A new member therefore needs both a definition
 * above that constant and a line in the function.
 */
#include "core/AAValores.h"

#include "core/AAUtil.h"
#include "core/AvisoUsuario.h"
#include "core/fichero/Ajustes.h"
#include "core/fichero/GuardadoEntrenamiento.h"

std::unique_ptr<Idioma> AAValores::idiomaActual;
std::unique_ptr<EjemplosColeccion> AAValores::ejemploColeccion;
std::unique_ptr<IntervalosColeccion> AAValores::intervalosColeccion;
std::unique_ptr<IntervalosEntrenamiento> AAValores::miIntervalosEntrenamiento;
// The header only forward-declares AAUtil; deleting the toolbox needs the full class, hence the
// include of its header here.
std::unique_ptr<AAUtil> AAValores::miHerramienta;
std::int32_t AAValores::posLimiteArriba;
std::int32_t AAValores::posLimiteAbajo;
std::vector<float> AAValores::ultimasPosicionesEnX;
std::vector<std::int32_t> AAValores::posicionesAdicionales;
float AAValores::deplazamientoDeNotaEnX;
float AAValores::deplazamientoDeLineasAdicionalesEnX;
plat::UiNode* AAValores::personalizarTransform;
std::string AAValores::panelActivo;
std::int32_t AAValores::midiMinimo;
std::int32_t AAValores::midiMaximo;
std::int32_t AAValores::midiCentral;
std::int32_t AAValores::posMidiCentral;
std::int32_t AAValores::nivelActual;
std::vector<std::int32_t> AAValores::indicesIntervalosActivos;
std::vector<IntervaloExamen> AAValores::intervalosExamen;
std::vector<std::int32_t> AAValores::posicionesNotasAReproducir;
std::vector<IntervaloRespuesta> AAValores::intervalosRespuesta;
std::int32_t AAValores::indiceIntervaloRespuestaActual;
std::int32_t AAValores::cantidadNiveles;
bool AAValores::actualizarEstadisticasPorNivel;
bool AAValores::actualizarEstadisticasPorIntervalos;
std::string AAValores::idiomaPorDefecto;
bool AAValores::iniciadoNuevoEntrenamiento;
std::int32_t AAValores::estadoBotonComprobar;
plat::UiNode* AAValores::menuNavegacionTeoriaTransform;
bool AAValores::actualizarMenuTeoria;
bool AAValores::actualizarMenuNiveles;
bool AAValores::cargarTodosLosResultados;
bool AAValores::mostrarNotificacion;
std::int32_t AAValores::idNotificacion;
std::int32_t AAValores::resultadoActualBIEN;
std::int32_t AAValores::resultadoActualMAL;
bool AAValores::actualizarTextosDinamicosEnPanelResultados;
bool AAValores::actualizarTextosDinamicosEnPanelPersonalizar;
bool AAValores::esActivoPanelIdiomas;

// The initial values are written once, in Reset(), which runs here during static
// initialisation: after the definitions above, as they are in the same file.
namespace {
// The comma expression turns a void call into a value that can initialise a constant. Objects in
// one file are initialised in order of definition, so moving this above the strings and vectors
// would have Reset() touch them before they are constructed.
[[maybe_unused]] const bool kValoresIniciales = (AAValores::Reset(), true);
}  // namespace

// Destroys the catalogues, the record and the toolbox, so references taken earlier through acceso
// dangle afterwards, and its look-ups of them throw until start-up has made them again.
void AAValores::Reset() {
    AvisoUsuario::Reset();
    GuardadoEntrenamiento::Reset();
    Ajustes::Reset();
    idiomaActual.reset();
    ejemploColeccion.reset();
    intervalosColeccion.reset();
    miIntervalosEntrenamiento.reset();
    miHerramienta.reset();
    // Staff steps count downwards: 2 is the top limit and 14 the bottom one.
    posLimiteArriba = 2;
    posLimiteAbajo = 14;
    // Start-up appends one pen per example, so without this clear a second start-up with 10
    // examples would leave 20 pens.
    ultimasPosicionesEnX.clear();
    posicionesAdicionales.clear();
    deplazamientoDeNotaEnX = 32.5F;
    deplazamientoDeLineasAdicionalesEnX = 13.0F;
    personalizarTransform = nullptr;
    panelActivo.clear();
    midiMinimo = 36;
    midiMaximo = 96;
    midiCentral = 60;
    // Equals midiCentral - midiMinimo, 60 - 36 = 24, so a change to the lowest note has to be
    // carried over here.
    posMidiCentral = 24;
    nivelActual = -1;
    indicesIntervalosActivos.clear();
    intervalosExamen.clear();
    posicionesNotasAReproducir.clear();
    intervalosRespuesta.clear();
    // The answers were just emptied, so no index is valid; -1 marks that none is being entered.
    indiceIntervaloRespuestaActual = -1;
    cantidadNiveles = 40;
    actualizarEstadisticasPorNivel = false;
    actualizarEstadisticasPorIntervalos = false;
    idiomaPorDefecto = "EN";
    iniciadoNuevoEntrenamiento = false;
    // Zero is none of the three states, so the static zero value would not do.
    estadoBotonComprobar = estado_comprobar::kRespondiendo;
    menuNavegacionTeoriaTransform = nullptr;
    actualizarMenuTeoria = false;
    actualizarMenuNiveles = false;
    cargarTodosLosResultados = false;
    mostrarNotificacion = false;
    idNotificacion = -1;
    resultadoActualBIEN = 0;
    resultadoActualMAL = 0;
    actualizarTextosDinamicosEnPanelResultados = false;
    actualizarTextosDinamicosEnPanelPersonalizar = false;
    esActivoPanelIdiomas = false;
}
