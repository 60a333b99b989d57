#include "exam/ClonarButton_UI.h"

#include "exam/AccesoExamen.h"

void ClonarButton_UI::CargarElementosButtonResponder() {
    examen::Herramienta().CargarElementosButtonResponder_UI(examen::Campo(buttonAClonar, "buttonAClonar"), Node());
}
