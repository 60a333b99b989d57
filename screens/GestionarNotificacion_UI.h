#pragma once

#include "platform/ScreenScript.h"

// On the notification node. A raiser sets idNotificacion, sets mostrarNotificacion
// and activates the node; the next frame shows the banner for a fixed time.
class GestionarNotificacion_UI : public plat::Script<GestionarNotificacion_UI> {
public:
    static constexpr float kTiempoMostrar = 3.25F;

    void Update() override;
};
