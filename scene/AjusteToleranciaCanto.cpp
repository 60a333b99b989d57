/*
 * Adds one switch to the section it is given; a script on the label supplies the caption by text
 * index, and a second script on the switch itself handles the choice.
 */
#include "scene/AjusteToleranciaCanto.h"

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "scene/ElegirToleranciaCanto.h"
#include "scene/Theme.h"

namespace scene {

void BuildAjusteToleranciaCanto(plat::UiNode& seccion) {
    plat::UiNode& opcion = Theme::MakeToggle(seccion, "Toggle-CantoAvanzado", " ", plat::ToggleStyle::Switch);
    // As wide as the reference screen less one margin on either side.
    opcion.rect.sizeDelta = {plat::kReferenceWidth - 2 * Theme::kMargin, Theme::kTarget};
    opcion.FindChild("Label")->AddScript<TextoSegunIdioma>().indice = texto::kCantoAvanzado;
    opcion.AddScript<ElegirToleranciaCanto>();
}

}  // namespace scene
