#pragma once

#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// The start-up script on the node "Inicio": loads catalogues, record and
// language when the tree is loaded; the menu key quits without saving.
class IniciarApp : public plat::Script<IniciarApp> {
public:
    plat::UiNode* buttonIdioma = nullptr;
    std::vector<plat::TextLabel*> textosDinamicos;

    void OnLoad() override;
    void Update() override;

    // The start-up sequence on its own, for the load hook and for tests.
    void IniciarSecuencia();

private:
    // Step 5, with an unreadable save file set aside instead of ending the start-up.
    void CargarRegistro();
};
