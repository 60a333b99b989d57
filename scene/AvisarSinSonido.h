#pragma once

#include "platform/ScreenScript.h"

// Tells the user, once per run, that no sound device was found: the app keeps
// running and the exams stay silent. The notice goes through the notification
// banner (the node "Notificacion") as soon as it is in the tree and free.
class AvisarSinSonido : public plat::Script<AvisarSinSonido> {
public:
    static constexpr const char* kBanner = "Notificacion";

    void Update() override;
    [[nodiscard]] bool Avisado() const { return avisado_; }

private:
    bool avisado_ = false;
};
