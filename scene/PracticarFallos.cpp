#include "scene/PracticarFallos.h"

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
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
}

}  // namespace scene
