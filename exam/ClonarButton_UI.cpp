/*
 * Fills the answer grid by handing the template and this node to AAUtilExamen, which does the
 * cloning.
 */
#include "exam/ClonarButton_UI.h"

#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"

void ClonarButton_UI::CargarElementosButtonResponder() {
    acceso::Herramienta<AAUtilExamen>().CargarElementosButtonResponder_UI(acceso::Campo(buttonAClonar, "buttonAClonar"),
                                                                          Node());
}
