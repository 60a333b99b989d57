#include "exam/ActualizarUIDespuesDeComprobar_UI.h"

#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_DespuesDeComprobar() {
    AAUtil& util = acceso::Herramienta();
    plat::UiNode& area = acceso::Campo(elementoUIaEscalar, "elementoUIaEscalar");
    util.CambiarPropiedadInteractableAButtons_UI(area.Child(0).Child(0), false);
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(texto::kMensajeMisRespuestas));
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(acceso::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(area, nuevaEscalaEnY);
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(texto::kVerSolucion));
    util.CambiarColorAButton_UI(boton, colorMiRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_Respuesta() {
    MostrarVista(texto::kMensajeSolucion, texto::kVerMisRespuestas, colorRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_MiRespuesta() {
    MostrarVista(texto::kMensajeMisRespuestas, texto::kVerSolucion, colorMiRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::MostrarVista(int mensaje, int etiqueta, plat::Color color) {
    AAUtil& util = acceso::Herramienta();
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(mensaje));
    plat::UiNode& boton = acceso::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(etiqueta));
    util.CambiarColorAButton_UI(boton, color);
}
