// Answer entry: the answer buttons and the two-tap answer.
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "exam/AAUtilExamen.h"
#include "platform/UiNode.h"

// Cell i of padre stands for interval i, switched on or not. Inactive cells are hidden rather than
// removed, so the positions that SeleccionarButtonResponderExamen_UI reads stay equal to interval
// indices.
void AAUtilExamen::CargarElementosButtonResponder_UI(plat::UiNode& buttonAClonar, plat::UiNode& padre) {
    const auto& resultados = acceso::Registro().IntervalosResultados;
    for (std::int32_t i = 0; i < resultados.Count(); ++i) {
        plat::UiNode& celda = acceso::HijoEn(padre, i);
        if (resultados[i].Activo) {
            // A cell that already has its button is left alone, so loading again adds no second
            // one.
            if (celda.ChildCount() == 0) {
                plat::UiNode& boton = buttonAClonar.CloneInto(celda);
                CambiarTextoAButton_UI(boton, resultados[i].IdIntervalo.value_or(""));
                boton.SetActive(true);
                celda.SetActive(true);
            }
        } else {
            if (celda.ChildCount() > 0) {
                celda.Child(0).Destroy();
            }
            celda.SetActive(false);
        }
    }
}

// First tap: remembers the chosen interval. The index comes from the cell, since the button itself
// is the cell's first child whatever its interval.
void AAUtilExamen::SeleccionarButtonResponderExamen_UI(plat::Button& buttonSeleccionar) {
    const plat::UiNode* celda = buttonSeleccionar.Node().Parent();
    if (celda == nullptr) {
        throw plat::MissingError(buttonSeleccionar.Node().Path() + ": an answer button outside its cell");
    }
    AAValores::indiceIntervaloRespuestaActual = celda->SiblingIndex();
}

// Second tap: gives the remembered interval to the tapped question, whose sibling index is its
// place in the answer list. The choice is not cleared, so it can go on to further questions, and
// tapping a question again overwrites its answer.
void AAUtilExamen::SeleccionarButtonIntervaloExamen_UI(plat::Button& buttonSeleccionar) {
    const std::int32_t actual = AAValores::indiceIntervaloRespuestaActual;
    if (actual == -1) {
        return;
    }
    plat::UiNode& boton = buttonSeleccionar.Node();
    // Check the answer slot before the label changes, so a button with no question
    // behind it changes nothing.
    IntervaloRespuesta& respuesta = AAValores::intervalosRespuesta.at(static_cast<std::size_t>(boton.SiblingIndex()));
    CambiarTextoAButton_UI(boton, acceso::IdDeIntervalo(actual));
    respuesta.IndiceIntervaloActivo = actual;
}
