/*
 * Puts the dark theme switch and its ElegirTema script in the section, but AplicarTema on the
 * scene root, so ctx.root has to be set before this runs.
 */
#include "scene/SeccionTema.h"

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "scene/AplicarTema.h"
#include "scene/ElegirTema.h"
#include "scene/Theme.h"

namespace scene {

void BuildSeccionTema(SceneContext& ctx, plat::UiNode& seccion) {
    plat::UiNode& oscuro = Theme::MakeToggle(seccion, "Tema-Oscuro", " ", plat::ToggleStyle::Switch);
    oscuro.rect.sizeDelta = {plat::kReferenceWidth - 2 * Theme::kMargin, Theme::kTarget};
    // The blank caption passed above makes MakeToggle create this label child.
    oscuro.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kTemaOscuro;
    oscuro.AddScript<ElegirTema>();
    ctx.root->AddScript<AplicarTema>();
}

}  // namespace scene
