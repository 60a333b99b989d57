#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

void ReiniciarUIDespuesDeComprobar_UI::Start() {
    AAUtil& util = acceso::Herramienta();
    util.CambiarTextoAButton_UI(acceso::Campo(buttonComprobar, "buttonComprobar"),
                                util.DevolverTextoI(texto::kComprobar));
}

void ReiniciarUIDespuesDeComprobar_UI::ReiniciarUI() {
    AAUtil& util = acceso::Herramienta();
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(acceso::Campo(elementoUIaEscalar, "elementoUIaEscalar"), nuevaEscalaEnY);
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(texto::kComprobar));
    util.CambiarColorAButton_UI(boton, colorRespuesta);
}
