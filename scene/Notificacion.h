#pragma once

#include <memory>

#include "scene/SceneContext.h"

namespace scene {

// The notification node "Notificacion" (inactive; child 0 the banner, child 0
// of that its text). Built first and registered, so any panel can wire it; the
// caller adds it as the root's last child, above everything else.
std::unique_ptr<plat::UiNode> BuildNotificacion(SceneContext& ctx);

}  // namespace scene
