// Listen and new-exam buttons: the numbered question buttons and the re-arming of an exam.
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

void AAUtil::CargarElementosButtonIntervalo_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre, std::int32_t nivel) {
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

void AAUtil::IniciarNuevoEntrenamiento_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    AAValores::iniciadoNuevoEntrenamiento = false;
    if (AAValores::panelActivo == paneles::kEntrenar) {
        MostrarYOcultarPanelSimple_UI(panelOcultar, panelMostrar);
    }
}
