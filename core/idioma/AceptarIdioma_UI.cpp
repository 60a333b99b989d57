/*
 * Hides the language panel on a click or the back key, and lowers the shared flag that
 * ActivarMenuIdioma_UI raises when it opens the panel.
 */
#include "core/idioma/AceptarIdioma_UI.h"

#include "core/AAValores.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

void AceptarIdioma_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { AceptarIdioma(); });
}

void AceptarIdioma_UI::Update() {
    if (plat::Svc().KeyWentDown(plat::Key::Back)) {
        AceptarIdioma();
    }
}

void AceptarIdioma_UI::AceptarIdioma() {
    panelIdioma->SetActive(false);
    AAValores::esActivoPanelIdiomas = false;
}
