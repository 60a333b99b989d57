/*
 * Carries the toggle's state into the shared flag that decides which intervals the results list
 * draws, and keeps the caption in step with it. A change of the toggle also raises the shared
 * redraw flag, which the results views poll in their own Update. A pending request to refresh the
 * panel's texts goes through the same path but leaves the redraw flag alone.
 */
#include "results/ActivarDesactivarVistaResultadosTODOS_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

void ActivarDesactivarVistaResultadosTODOS_UI::Start() {
    toggleActivar = &Node().Get<plat::Toggle>();
    toggleActivar->onValueChanged.Add([this](bool /*valor*/) { ValueChangeCheck(); });
    // The list starts on the switched-on intervals, and so does its caption.
    AAUtil& util = acceso::Herramienta();
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(texto::kResultadosActivos));
}

void ActivarDesactivarVistaResultadosTODOS_UI::Update() {
    if (AAValores::actualizarTextosDinamicosEnPanelResultados) {
        // Cleared as it is taken, so one request rewrites the caption once and not on every later
        // frame.
        AAValores::actualizarTextosDinamicosEnPanelResultados = false;
        GestionarValorDeToggle_UI();
    }
}

void ActivarDesactivarVistaResultadosTODOS_UI::ValueChangeCheck() {
    AAValores::actualizarEstadisticasPorIntervalos = true;
    GestionarValorDeToggle_UI();
}

void ActivarDesactivarVistaResultadosTODOS_UI::GestionarValorDeToggle_UI() {
    const bool todos = acceso::Campo(toggleActivar, "toggleActivar").IsOn();
    // The mode is read back from the toggle on each call, so the toggle stays the one source for
    // both flag and caption.
    AAValores::cargarTodosLosResultados = todos;
    AAUtil& util = acceso::Herramienta();
    util.CambiarTextoATexto_UI(acceso::Campo(mensajeEntrenamiento, "mensajeEntrenamiento"),
                               util.DevolverTextoI(todos ? texto::kResultadosTodos : texto::kResultadosActivos));
}
