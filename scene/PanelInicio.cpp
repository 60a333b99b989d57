#include "scene/PanelInicio.h"

namespace scene {

void BuildPanelInicio(SceneContext& ctx) {
    plat::UiNode& panel = ctx.root->AddChild("Panel-Inicio");
    panel.rect = plat::RectTransform::Stretch();
    panel.Add<plat::Image>().color = {0.97F, 0.96F, 0.94F, 1};
}

}  // namespace scene
