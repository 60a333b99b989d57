#include "exam/ReiniciarUIDespuesDeComprobar_UI.h"

#include "exam/AccesoExamen.h"
#include "platform/UiNode.h"

namespace {
constexpr int kTextoComprobar = 129;
}

void ReiniciarUIDespuesDeComprobar_UI::Start() {
    AAUtil& util = examen::Herramienta();
    util.CambiarTextoAButton_UI(examen::Campo(buttonComprobar, "buttonComprobar"),
                                util.DevolverTextoI(kTextoComprobar));
}

void ReiniciarUIDespuesDeComprobar_UI::ReiniciarUI() {
    AAUtil& util = examen::Herramienta();
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(examen::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(examen::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(examen::Campo(elementoUIaEscalar, "elementoUIaEscalar"), nuevaEscalaEnY);
    plat::UiNode& boton = examen::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(kTextoComprobar));
    util.CambiarColorAButton_UI(boton, colorRespuesta);
}
