/*
 * Turns a press on a level button into a new exam set-up. Start numbers the button and hooks the
 * press; the handler then stores the level, saves, rewrites the texts of the next panel and
 * switches to it. The highlight is not redrawn here: the handler raises a flag that
 * ClonarElemento_UI answers in its Update.
 */
#include "levels/ActivarNivel.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

namespace {
// The button sits in the level container, two levels below the levels panel.
plat::UiNode& PanelDelBoton(const plat::UiNode& boton) {
    // This first step reaches the container and the loop climbs two more. If an ancestor is
    // missing the loop stops early and the null is reported as an error.
    plat::UiNode* nodo = boton.Parent();
    for (int i = 0; i < 2 && nodo != nullptr; ++i) {
        nodo = nodo->Parent();
    }
    if (nodo == nullptr) {
        throw plat::MissingError(boton.Path() + ": a level button outside its panel");
    }
    return *nodo;
}
}  // namespace

void ActivarNivel::Start() {
    nivel = Node().SiblingIndex() + 1;
    acceso::Herramienta().CambiarTextoAButton_UI(Node(), std::to_string(nivel));
    Node().Get<plat::Button>().onClick.Add([this] { ConfigurarEntrenamientoDadoNivelX(); });
}

void ActivarNivel::ConfigurarEntrenamientoDadoNivelX() {
    AAUtilPantallas& util = acceso::Herramienta<AAUtilPantallas>();
    panelOcultar = &PanelDelBoton(Node());
    AAValores::nivelActual = nivel;
    // The record holds the zero-based id: for level 5, nivelActual is 5 and this is 4.
    acceso::Registro().NivelActivoId = nivel - 1;
    AAValores::actualizarMenuNiveles = true;
    util.SalvarEntrenamiento();
    RotuloIdioma::Escribir(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"), {texto::kMensajeExamenListo});
    plat::UiNode& escuchar = acceso::Campo(buttonEscucharTest, "buttonEscucharTest");
    RotuloIdioma::EscribirBoton(escuchar, {texto::kEscucharNuevo});
    const std::string n = std::to_string(nivel);
    // For level 5 the middle part reads "5    ... 5".
    RotuloIdioma::Escribir(acceso::Campo(nivelActivo, "nivelActivo"),
                           {texto::kBannerNivelAntes, n + "    ... " + n, texto::kBannerNivelDespues});
    util.ActivarDesactivarTransform_UI(escuchar, true);
    util.ActivarDesactivarTransform_UI(acceso::Campo(buttonResponderTest, "buttonResponderTest"), false);
    AAValores::iniciadoNuevoEntrenamiento = false;
    util.MostrarYOcultarPanel_UI(*panelOcultar, acceso::Campo(panelMostrar, "panelMostrar"));
}
