#include "exam/CrearNuevoExamenIntervaloEntrenamiento.h"

#include <string>

#include "core/AAValores.h"
#include "exam/AccesoExamen.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/GestionarRutinasPanelEscuchar.h"
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"
#include "platform/UiNode.h"

namespace {
constexpr std::int32_t kTextoEscucharNuevo = 124;
constexpr std::int32_t kTextoEscuchando = 125;
constexpr std::int32_t kMensajeLimite = 126;
}  // namespace

void CrearNuevoExamenIntervaloEntrenamiento::Start() {
    ruidcScript = &examen::Campo(reiniciarUIdespuesDeComprobar, "reiniciarUIdespuesDeComprobar")
                       .GetScript<ReiniciarUIDespuesDeComprobar_UI>();
    gestionarRutinasPEScript =
        &examen::Campo(objetoRutinasPE, "objetoRutinasPE").GetScript<GestionarRutinasPanelEscuchar>();
    btn = &Node().Get<plat::Button>();
    btn->onClick.Add([this] { CrearNuevoExamen(); });
}

void CrearNuevoExamenIntervaloEntrenamiento::CrearNuevoExamen() {
    GestionarRutinasPanelEscuchar& gestor = examen::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript");
    gestor.StopAllRoutines();
    if (!AAValores::iniciadoNuevoEntrenamiento) {
        NuevoExamen();
    } else if (contadorRepeticiones == examen::Registro().VecesRepetir) {
        MostrarLimite();
    } else {
        gestor.ReproducirSecuenciaIntervalosExamen();
        ++contadorRepeticiones;
        MostrarContador();
    }
}

void CrearNuevoExamenIntervaloEntrenamiento::NuevoExamen() {
    AAUtil& util = examen::Herramienta();
    contadorRepeticiones = 1;
    MostrarContador();
    examen::Campo(glgIntervalo, "glgIntervalo").GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
    if (AAValores::estadoBotonComprobar != 1) {
        examen::Campo(ruidcScript, "ruidcScript").ReiniciarUI();
        AAValores::estadoBotonComprobar = 1;
    }
    util.CrearNuevaSecuenciaExamenDeIntervalosEntrenamiento();
    util.ObtenerPosicionesDeNotasAReproducir(examen::Campo(notas, "notas"));
    examen::Campo(gestionarRutinasPEScript, "gestionarRutinasPEScript").ReproducirSecuenciaIntervalosExamen();
}

void CrearNuevoExamenIntervaloEntrenamiento::MostrarLimite() {
    AAUtil& util = examen::Herramienta();
    util.CambiarTextoATexto_UI(
        examen::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
        util.DevolverTextoI(kMensajeLimite) + " " + std::to_string(examen::Registro().VecesRepetir));
    util.CambiarTextoAButton_UI(Node(), util.DevolverTextoI(kTextoEscucharNuevo));
    util.ActivarDesactivarTransform_UI(Node(), false);
    contadorRepeticiones = 0;
}

void CrearNuevoExamenIntervaloEntrenamiento::MostrarContador() {
    AAUtil& util = examen::Herramienta();
    util.CambiarTextoAButton_UI(Node(), util.DevolverTextoI(kTextoEscuchando) + " ( " +
                                            std::to_string(contadorRepeticiones) + " / " +
                                            std::to_string(examen::Registro().VecesRepetir) + " )");
}
