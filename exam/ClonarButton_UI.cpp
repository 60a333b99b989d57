#include "exam/ClonarButton_UI.h"

#include "core/Acceso.h"

void ClonarButton_UI::CargarElementosButtonResponder() {
    acceso::Herramienta().CargarElementosButtonResponder_UI(acceso::Campo(buttonAClonar, "buttonAClonar"), Node());
}
