/*
 * Switches the answer panel to its after-check layout and then between two views, the student's
 * own answers and the solution. The first step locks the question buttons, swaps which elements
 * are shown and rescales the area, ending in the own-answers view. After that, both view changes
 * go through one helper that touches just the message and the check button; the texts on the
 * question tiles are not written here.
 */
#include "exam/ActualizarUIDespuesDeComprobar_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "platform/UiNode.h"

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_DespuesDeComprobar() {
    AAUtil& util = acceso::Herramienta();
    plat::UiNode& area = acceso::Campo(elementoUIaEscalar, "elementoUIaEscalar");
    // Locked so that a tap can no longer change an answer once the exam has been checked.
    util.CambiarPropiedadInteractableAButtons_UI(area.Child(0).Child(0), false);
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    RotuloIdioma::Escribir(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"), {texto::kMensajeMisRespuestas});
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(area, nuevaEscalaEnY);
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    // The caption names the view that is not on screen, while the message above names the one that
    // is.
    RotuloIdioma::EscribirBoton(boton, {texto::kVerSolucion});
    util.CambiarColorAButton_UI(boton, colorMiRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_Respuesta() {
    MostrarVista(texto::kMensajeSolucion, texto::kVerMisRespuestas, colorRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_MiRespuesta() {
    MostrarVista(texto::kMensajeMisRespuestas, texto::kVerSolucion, colorMiRespuesta);
}

// The colour goes with the view being shown, not with the one the caption offers.
void ActualizarUIDespuesDeComprobar_UI::MostrarVista(int mensaje, int etiqueta, plat::Color color) {
    AAUtil& util = acceso::Herramienta();
    RotuloIdioma::Escribir(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"), {mensaje});
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    RotuloIdioma::EscribirBoton(boton, {etiqueta});
    util.CambiarColorAButton_UI(boton, color);
}
