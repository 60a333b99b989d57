#include "scene/PracticarFallos.h"

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "custom/IntervalosIniciales_UI.h"
#include "history/ActivarPedido_UI.h"
#include "history/PracticarFallos_UI.h"
#include "scene/Theme.h"

namespace scene {

void BuildPracticarFallos(plat::UiNode& panel, plat::UiNode& grid, float arriba) {
    // A quieter button than the save one: it only changes the choice, the save acts on it.
    plat::UiNode& boton = Theme::MakeButton(panel, "Button-PracticarFallos", "", ButtonStyle::Secondary);
    // As wide as the save button, so the two read as the panel's two actions.
    boton.rect = plat::RectTransform::At(0.5F, 0, Theme::kWideButtonWidth, Theme::kButtonHeight, 0,
                                         arriba + Theme::kButtonHeight / 2);
    boton.AddScript<historial::PracticarFallos_UI>().padre = &grid;
    boton.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kPracticarFallos;

    // In its place while the record has nothing switched on: the starter set.
    plat::UiNode& iniciales = Theme::MakeButton(panel, "Button-Iniciales", "", ButtonStyle::Secondary);
    iniciales.rect = boton.rect;
    iniciales.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kIniciales;
    iniciales.SetActive(false);
    auto& inicio = panel.AddScript<IntervalosIniciales_UI>();
    inicio.padre = &grid;
    inicio.botonIniciales = &iniciales;
    inicio.botonFallos = &boton;
    // The progress page's "add an interval" arrives here, switched on when the panel opens.
    panel.AddScript<historial::ActivarPedido_UI>().padre = &grid;
}

}  // namespace scene
