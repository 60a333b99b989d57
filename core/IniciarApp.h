#pragma once

#include <string>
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
    // Step 5. Whatever happens to the file, the run ends up with a record: one that
    // cannot be read is set aside (or, failing that, left alone) and a new one starts.
    void CargarRegistro();
    static void ApartarRegistroIlegible(const std::string& motivo);
};
