// The notification banner: the text of idNotificacion, faded in, hidden again after a while.
#include "core/AAValores.h"
#include "core/idioma/RotuloIdioma.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

namespace {
// Above 1 on purpose: the banner reaches full alpha within the first fifth of the fade.
constexpr float kAlphaFinal = 5.25F;
constexpr float kDuracionFundido = 0.25F;
}  // namespace

plat::Routine AAUtilPantallas::GestionarNotificacion_UI(float tiempoMostrar, plat::UiNode& notificacion) {
    plat::UiNode& fondo = notificacion.Child(0);
    RotuloIdioma::Escribir(fondo.Child(0), {AAValores::idNotificacion});
    fondo.Get<plat::RawImage>().CrossFadeAlpha(kAlphaFinal, kDuracionFundido, true);
    co_await plat::WaitSeconds{tiempoMostrar};
    notificacion.SetActive(false);
}
