#pragma once

#include "platform/ScreenScript.h"

// Tells the user, once per run, that no sound device was found: the app keeps
// running and the exams stay silent. The notice goes through the notification
// banner as soon as the device is known to be missing.
class AvisarSinSonido : public plat::Script<AvisarSinSonido> {
public:
    void Update() override;

private:
    bool avisado_ = false;
};
