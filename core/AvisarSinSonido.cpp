#include "core/AvisarSinSonido.h"

#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "platform/AudioDevice.h"

void AvisarSinSonido::Update() {
    if (avisado_ || plat::Audio().HasOutput()) {
        return;
    }
    // Through the user notices: it waits its turn if the banner is showing another.
    AvisoUsuario::AvisarUnaVez(texto::kAvisoSinSonido);
    avisado_ = true;
}
