/*
 * Adds a caption and a count to the same row and returns the count's label, so the caller can
 * replace its starting "0".
 */
#include "scene/Totales.h"

#include "scene/Theme.h"

namespace scene {

plat::TextLabel& BuildTotal(SceneContext& ctx, plat::UiNode& fila, float x, int etiqueta, const std::string& nombre,
                            const plat::Color& color) {
    // With nombre "Bien" the nodes are named "BienEtiqueta" and "Bien".
    plat::UiNode& caption = Theme::MakeLabel(fila, nombre + "Etiqueta", "", TextStyle::Caption);
    caption.rect = plat::RectTransform::At(x, 0, 460, 50, 0, 25);
    ctx.Fixed(etiqueta, caption);
    plat::UiNode& total = Theme::MakeLabel(fila, nombre, "0", TextStyle::Title);
    total.rect = plat::RectTransform::At(x, 0, 460, 80, 0, 95);
    total.Get<plat::TextLabel>().color = color;
    return total.Get<plat::TextLabel>();
}

}  // namespace scene
