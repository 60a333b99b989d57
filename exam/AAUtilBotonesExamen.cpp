// Listen and new-exam buttons: the numbered question buttons and the re-arming of an exam.
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "exam/AAUtilExamen.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void AAUtilExamen::CargarElementosButtonIntervalo_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre,
                                                     std::int32_t nivel) {
    // At once and from the last: nothing of the previous exam stays in the child list.
    while (padre.ChildCount() > 0) {
        padre.Child(padre.ChildCount() - 1).Destroy();
    }
    for (std::int32_t k = 1; k <= nivel; ++k) {
        plat::UiNode& boton = buttonAClonar.CloneInto(padre);
        CambiarTextoAButton_UI(boton, std::to_string(k));
        boton.SetActive(true);
    }
}

void AAUtilExamen::IniciarNuevoEntrenamiento_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    AAValores::iniciadoNuevoEntrenamiento = false;
    if (AAValores::panelActivo == paneles::kEntrenar) {
        acceso::Herramienta<AAUtilPantallas>().MostrarYOcultarPanelSimple_UI(panelOcultar, panelMostrar);
    }
}
