/*
 * Waits, frame by frame, until there is no audio output and the banner is free, then shows the
 * notice and stops checking.
 */
#include "scene/AvisarSinSonido.h"

#include "core/AAValores.h"
#include "core/Textos.h"
#include "platform/App.h"
#include "platform/AudioDevice.h"
#include "platform/UiNode.h"

void AvisarSinSonido::Update() {
    if (avisado_ || plat::Audio().HasOutput() || plat::App::Current() == nullptr) {
        return;
    }
    plat::UiNode* banner = plat::App::Current()->Root().FindAny(kBanner);
    // A banner showing another notice is left to finish it.
    if (banner == nullptr || banner->ActiveSelf()) {
        return;
    }
    // Text and request are set before the banner is activated, so they are in place when its
    // scripts run.
    AAValores::idNotificacion = texto::kAvisoSinSonido;
    AAValores::mostrarNotificacion = true;
    banner->SetActive(true);
    avisado_ = true;
}
