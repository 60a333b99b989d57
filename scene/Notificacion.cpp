#include "scene/Notificacion.h"

#include "scene/AnunciarTexto.h"
#include "scene/Theme.h"
#include "screens/GestionarNotificacion_UI.h"

namespace scene {
namespace {
constexpr float kAncho = plat::kReferenceWidth - 2 * Theme::kMargin;
constexpr float kAlto = 210;
// Above the bottom buttons of the panels, where the eye is after a tap there.
constexpr float kDesdeAbajo = 330;
}  // namespace

std::unique_ptr<plat::UiNode> BuildNotificacion(SceneContext& ctx) {
    auto nodo = std::make_unique<plat::UiNode>("Notificacion");
    nodo->rect = plat::RectTransform::At(0.5F, 1, kAncho, kAlto, 0, -kDesdeAbajo);
    nodo->AddScript<GestionarNotificacion_UI>();
    nodo->SetActive(false);

    plat::UiNode& fondo = nodo->AddChild("Fondo");
    fondo.rect = plat::RectTransform::Stretch();
    auto& imagen = fondo.Add<plat::RawImage>();
    // Transparent until the first notice fades it in; taps pass through it.
    imagen.color = Theme::kInk;
    imagen.color.a = 0;
    imagen.cornerRadius = Theme::kRadiusButton;
    imagen.raycastTarget = false;

    plat::UiNode& mensaje = Theme::MakeLabel(fondo, "Texto", "", TextStyle::Body);
    mensaje.rect = plat::RectTransform::Stretch(Theme::kMargin, Theme::kTight, Theme::kMargin, Theme::kTight);
    mensaje.Get<plat::TextLabel>().color = Theme::kOnPrimary;
    mensaje.AddScript<AnunciarTexto>();

    ctx.Register("Notificacion", *nodo);
    return nodo;
}

}  // namespace scene
