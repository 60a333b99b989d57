/*
 * Fills the question container with its numbered buttons: the template, this node and the current
 * level go to AAUtilExamen, which does the cloning.
 */
#include "exam/ClonarButtonIntervalo_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"

void ClonarButtonIntervalo_UI::CargarElementosButtonIntervalo() {
    acceso::Herramienta<AAUtilExamen>().CargarElementosButtonIntervalo_UI(acceso::Campo(buttonAClonar, "buttonAClonar"),
                                                                          Node(), AAValores::nivelActual);
}
