#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/registros/IntervalosEntrenamiento.h"
#include "core/registros/Nota.h"
#include "platform/Geometry.h"
#include "platform/Routine.h"

namespace plat {
class UiNode;
class TextLabel;
class Button;
class Toggle;
}  // namespace plat

// The toolbox: no data, one instance in AAValores::miHerramienta. Declared here,
// each operation defined in the folder of the subsystem that owns it.
class AAUtil {
public:
    AAUtil() = default;

    // Start-up (core/AAUtilInicio.cpp)
    void InicializarColeccionDeUltimasPosicionesEnX();
    void CargarEjemplos(const std::string& nombreFicheroEjemplosColeccion);

    // Training record (core/fichero/AAUtilEntrenamiento.cpp)
    std::unique_ptr<IntervalosEntrenamiento> CrearIntervaloEntrenamiento();
    void InicializarPersistenciaBIN();
    void SalvarEntrenamiento();

    // Language texts (core/idioma/AAUtilIdioma.cpp)
    void CargarIdioma(const std::string& nombreFicheroIdioma);
    // Start-up step 6: the record's language, or the default one when the record
    // names a language that is not shipped (logged).
    void CargarIdiomaDelRegistro();
    void ActualizarTextosSegunIdioma_UI(const std::vector<plat::TextLabel*>& textosUI);
    void CambiarIconoIdioma_UI(plat::UiNode& buttonIdioma);
    std::string DevolverTextoI(std::int32_t i);
    void ClonarTexto(const plat::TextLabel& textoOriginal, plat::TextLabel& textoAClonar);

    // Screen element helpers (core/AAUtilUI.cpp)
    void CambiarColorAButton_UI(plat::UiNode& buttonAColorear, plat::Color color);
    void CambiarTextoAButton_UI(plat::UiNode& buttonACambiarTexto, const std::string& texto);
    void ActivarDesactivarTransform_UI(plat::UiNode& nodo, bool valor);
    void CambiarTextoATexto_UI(plat::UiNode& textoACambiarTexto, const std::string& texto);
    void CambiarEscalaEnY_ATransform_UI(plat::UiNode& nodo, float valor);
    void CambiarPropiedadInteractableAButtons_UI(plat::UiNode& padre, bool valor);

    // Exam generation (exam/AAUtilExamen.cpp)
    void ExtraerIndicesIntervalosEntrenamientosActivos();
    void CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    std::int32_t DevolverPrimerNotaMidi(std::int32_t distanciaNuevoIntervaloTemporal,
                                        const std::string& ordenNuevoIntervaloTemporal);
    void ObtenerPosicionesDeNotasAReproducir(plat::UiNode& notas);

    // Note playback (exam/AAUtilReproduccion.cpp)
    void ReproducirNota(std::int32_t posNota, plat::UiNode& notas);
    void DetenerNota(std::int32_t posNota, plat::UiNode& notas);
    // The gap between a melodic question's notes at tempo tiempoEntreNotas: a saved
    // tempo of 0 or less would sound it as a chord, so it never drops below the
    // shortest gap the tempo slider offers.
    static float PausaMelodica(float tiempoEntreNotas);
    plat::Routine ReproducirSecuenciaDeIntervalos(float tiempoEntreNotas, float tiempoEntreIntervalos,
                                                  plat::UiNode& notas, plat::UiNode& contadorTexto,
                                                  plat::UiNode& buttonResponderTest);
    plat::Routine ReproducirIntervalo(float tiempoEntreNotas, std::int32_t indiceIntervalo, plat::UiNode& notas);

    // Answer entry (exam/AAUtilRespuesta.cpp)
    void CargarElementosButtonResponder_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void SeleccionarButtonResponderExamen_UI(plat::Button& buttonSeleccionar);
    void SeleccionarButtonIntervaloExamen_UI(plat::Button& buttonSeleccionar);

    // Checking and scoring (exam/AAUtilComprobacion.cpp)
    bool ComprobarEntrenamiento();
    void ResetearResultadosBienYMalDeEntrenamientoActual();
    void DevolverValoresResultadosBienYMalDeEntrenamientoActual(plat::TextLabel& resultadoActualBIEN,
                                                                plat::TextLabel& resultadoActualMal);
    void RepresentarMarcaDeResultadoDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                       plat::UiNode& graficaResultadoBIEN,
                                                       plat::UiNode& graficaResultadoMAL);
    void RepresentarMarcaBienDeSolucionDeEntrenamiento_UI(plat::UiNode& entrenamientoRespondido,
                                                          plat::UiNode& graficaResultadoBIEN);
    void RepresentarResultadoDeRespuestaX(plat::UiNode& entrenamientoRespondido, std::int32_t indiceDeAudicion,
                                          plat::UiNode& graficaResultado);
    void MostrarRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido);
    void MostrarMiRespuestaEntrenamiento_UI(plat::UiNode& entrenamientoRespondido);

    // Listen and new-exam buttons (exam/AAUtilBotonesExamen.cpp)
    void CargarElementosButtonIntervalo_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre, std::int32_t nivel);
    void IniciarNuevoEntrenamiento_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);

    // Levels (levels/AAUtilNiveles.cpp)
    void CargarElementosButtonNivel_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void CargarResultadosPorNiveles_UI(plat::UiNode& padre);
    std::int32_t DevolverCantidadEjerciciosBienPorNivel(std::int32_t idNivel);
    std::int32_t DevolverCantidadEjerciciosMalPorNivel(std::int32_t idNivel);
    void RepresentarNivelActivo_UI(plat::UiNode& padre, plat::Color nivelActivoColor, plat::Color nivelNoActivoColor);

    // Interval selection grid (custom/AAUtilSeleccion.cpp)
    void CargarElementosToggleYButton_UI(plat::UiNode& toggleAClonar, plat::UiNode& buttonAClonar, plat::UiNode& padre);
    void ActivarDesactivarToggle_UI(std::int32_t indiceIntervalo, plat::Toggle& toggleActivar);
    void ActivarDesactivarCombinacionIntervalo(std::int32_t indiceIntervalo, const plat::Toggle& toggleActivar);
    void ActivarDesactivarToggleFilasColumnas_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                                 plat::Toggle& toggleActivar, plat::UiNode& padre,
                                                 std::int32_t indiceFinCiclo);
    void ActivarDesactivarToggleTodos_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                         plat::Toggle& toggleActivar, plat::UiNode& padre, std::int32_t indiceFinCiclo);
    void ChequearToggleFilasColumnas_UI(std::int32_t indiceReferencia, std::int32_t desplazamiento,
                                        plat::Toggle& toggleActivar, plat::UiNode& padre, std::int32_t indiceFinCiclo);
    void ChequearToggleTodos_UI(plat::Toggle& toggleActivar);
    void ChequearFilas_UI(plat::UiNode& padre);
    void ChequearColumnas_UI(plat::UiNode& padre);
    void ChequearTodos_UI(std::int32_t indiceToggleTodos);
    void ActivarDesactivarVistaToggleOButton_UI(plat::UiNode& padre, bool activar);

    // Results views (results/AAUtilResultados.cpp)
    std::int32_t DevolverTotalEjerciciosBien();
    std::int32_t DevolverTotalEjerciciosMal();
    void CargarResultadosACTIVOSIntervalos_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                              plat::UiNode& textResultadoMal, plat::UiNode& padre);
    void CargarResultadosTODOSIntervalos_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                            plat::UiNode& textResultadoMal, plat::UiNode& padre);
    void ClonarTextoResultadACTIVO_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                      plat::UiNode& textResultadoMal, plat::UiNode& hijoI);
    void CargarTextoResultadoIDINTERVALO_UI(std::int32_t indiceIntervalo, plat::UiNode& textIdIntervalo);
    void CargarTextoResultadoBIEN_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado);
    void CargarTextoResultadoMAL_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado);
    void CargarTextoResultadoTODOS_UI(plat::UiNode& textResultados, plat::UiNode& padre);
    void CargarResultadosTODOSPorIntervalos_UI(plat::UiNode& padre);
    void CargarTextoResultado_UI(std::int32_t indiceIntervalo, plat::TextLabel& textResultado);

    // Panel navigation (screens/AAUtilNavegacion.cpp)
    void MostrarYOcultarPanel_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void MostrarYOcultarPanelSimple_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void NavegarAtras_UI();
    void ActivarDesactivarOpcionDeMenu_UI(plat::UiNode& menuSuperior, std::int32_t opcionMenu, bool valor);

    // Theory pages (screens/AAUtilTeoria.cpp)
    void MostrarYOcultarPanelTEORIA_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void MostrarYOcultarPanelTEORIA2_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar);
    void NavegarHaciaDerechaTEORIA_UI(plat::UiNode& padre);
    void NavegarHaciaIzquierdaTEORIA_UI(plat::UiNode& padre);
    void ValidarMenuNavegacionTeoria(plat::UiNode& menuNavegacionTeoria);
    void RepresentarTeoriaActiva_UI(plat::UiNode& padre, plat::Color teoriaActivaColor,
                                    plat::Color teoriaNoActivaColor);

    // Notifications (screens/AAUtilNotificacion.cpp)
    plat::Routine GestionarNotificacion_UI(float tiempoMostrar, plat::UiNode& notificacion);

    // Staff examples (staff/AAUtilPentagrama.cpp)
    void CargarEjemploX(std::int32_t posEjemplo, plat::UiNode& pentagrama, const plat::UiNode& redonda,
                        const plat::UiNode& lineaAdicional, float posInicialEnX);
    std::int32_t DevolverPosicionDeNotaX(const Nota& nota, const plat::UiNode& pentagrama);
    bool ExisteNotaX(std::int32_t nota, const std::string& notasTrio);
    std::int32_t DevolverAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio);
    void ActivarAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio, plat::UiNode& instanciaNotaX);
    plat::UiNode& InstanciarNotaX(std::int32_t posNota, plat::UiNode& pentagrama, const plat::UiNode& redonda,
                                  std::int32_t posEjemplo);
    bool ActivarLineasAdicionales(std::int32_t posNota);
    void SeleccionarLineasAdicionalesParaActivar(std::int32_t posNota);
    void ActivarLineasAdicionalesArriba(std::int32_t posNota);
    void ActivarLineasAdicionalesAbajo(std::int32_t posNota);
    void InstanciarLineasAdicionalesDeNotaX(const std::vector<std::int32_t>& lineasAdicionalesParaActivar,
                                            plat::UiNode& pentagrama, std::int32_t posEjemplo,
                                            const plat::UiNode& lineaAdicional);
};
