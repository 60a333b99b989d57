/*
 * Passes a click to the script on the layer two levels up, with the cell's sibling index, read at
 * the click, as the question number.
 */
#include "exam/ReproducirPreguntaComprobada_UI.h"

#include "core/Acceso.h"
#include "exam/ReproducirPreguntasComprobadas_UI.h"
#include "platform/UiNode.h"

void ReproducirPreguntaComprobada_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { ReproducirPregunta(); });
}

void ReproducirPreguntaComprobada_UI::ReproducirPregunta() {
    plat::UiNode& celda = acceso::Campo(Node().Parent(), "cell");
    plat::UiNode& capa = acceso::Campo(celda.Parent(), "layer");
    capa.GetScript<ReproducirPreguntasComprobadas_UI>().Reproducir(celda.SiblingIndex());
}
