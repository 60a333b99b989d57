#include "exam/ClonarButtonIntervalo_UI.h"

#include "core/AAValores.h"
#include "exam/AccesoExamen.h"

void ClonarButtonIntervalo_UI::CargarElementosButtonIntervalo() {
    examen::Herramienta().CargarElementosButtonIntervalo_UI(examen::Campo(buttonAClonar, "buttonAClonar"), Node(),
                                                            AAValores::nivelActual);
}
