/*
 * Shows the language panel on a click and raises the shared flag that AceptarIdioma_UI lowers
 * again.
 */
#include "core/idioma/ActivarMenuIdioma_UI.h"

#include "core/AAValores.h"
#include "platform/UiNode.h"

void ActivarMenuIdioma_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { ActivarMenuIdioma(); });
}

void ActivarMenuIdioma_UI::ActivarMenuIdioma() {
    AAValores::esActivoPanelIdiomas = true;
    panelIdioma->SetActive(true);
}
