/*
 * Writes the check button's caption at start, and in ReiniciarUI writes it again after switching
 * the listed elements off and on and setting one element's vertical scale. The button gets its
 * answering colour last.
 */
#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/RotuloIdioma.h"
#include "platform/UiNode.h"

void ReiniciarUIDespuesDeComprobar_UI::Start() {
    RotuloIdioma::EscribirBoton(acceso::Campo(buttonComprobar, "buttonComprobar"), {texto::kComprobar});
}

void ReiniciarUIDespuesDeComprobar_UI::ReiniciarUI() {
    AAUtil& util = acceso::Herramienta();
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    // Runs after the deactivating loop, so a node in both lists gets the activating call last.
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(acceso::Campo(elementoUIaEscalar, "elementoUIaEscalar"), nuevaEscalaEnY);
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    RotuloIdioma::EscribirBoton(boton, {texto::kComprobar});
    util.CambiarColorAButton_UI(boton, colorRespuesta);
}
