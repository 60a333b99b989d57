#include "exam/ActualizarUIDespuesDeComprobar_UI.h"

#include "exam/AccesoExamen.h"
#include "platform/UiNode.h"

namespace {
constexpr int kTextoVerSolucion = 130;
constexpr int kTextoVerMisRespuestas = 131;
constexpr int kMensajeSolucion = 134;
constexpr int kMensajeMisRespuestas = 135;
}  // namespace

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_DespuesDeComprobar() {
    AAUtil& util = examen::Herramienta();
    plat::UiNode& area = examen::Campo(elementoUIaEscalar, "elementoUIaEscalar");
    util.CambiarPropiedadInteractableAButtons_UI(area.Child(0).Child(0), false);
    for (plat::UiNode* nodo : elementosUIaDesactivar) {
        util.ActivarDesactivarTransform_UI(examen::Campo(nodo, "elementosUIaDesactivar"), false);
    }
    util.CambiarTextoATexto_UI(examen::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(kMensajeMisRespuestas));
    for (plat::UiNode* nodo : elementosUIaActivar) {
        util.ActivarDesactivarTransform_UI(examen::Campo(nodo, "elementosUIaActivar"), true);
    }
    util.CambiarEscalaEnY_ATransform_UI(area, nuevaEscalaEnY);
    plat::UiNode& boton = examen::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(kTextoVerSolucion));
    util.CambiarColorAButton_UI(boton, colorMiRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_Respuesta() {
    MostrarVista(kMensajeSolucion, kTextoVerMisRespuestas, colorRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::ActualizarUI_MiRespuesta() {
    MostrarVista(kMensajeMisRespuestas, kTextoVerSolucion, colorMiRespuesta);
}

void ActualizarUIDespuesDeComprobar_UI::MostrarVista(int mensaje, int etiqueta, plat::Color color) {
    AAUtil& util = examen::Herramienta();
    util.CambiarTextoATexto_UI(examen::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(mensaje));
    plat::UiNode& boton = examen::Campo(buttonComprobar, "buttonComprobar");
    util.CambiarTextoAButton_UI(boton, util.DevolverTextoI(etiqueta));
    util.CambiarColorAButton_UI(boton, color);
}
