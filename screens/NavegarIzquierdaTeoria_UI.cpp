/*
 * Binds the arrow's click at start; each click climbs from the arrow through the bar to its
 * parent, the node AAUtilPantallas needs to step back a page.
 */
#include "screens/NavegarIzquierdaTeoria_UI.h"

#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void NavegarIzquierdaTeoria_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { NavegarIzquierdaTeoria(); });
}

void NavegarIzquierdaTeoria_UI::NavegarIzquierdaTeoria() {
    const plat::UiNode* barra = Node().Parent();
    plat::UiNode* paginas = barra != nullptr ? barra->Parent() : nullptr;
    acceso::Herramienta<AAUtilPantallas>().NavegarHaciaIzquierdaTEORIA_UI(acceso::Campo(paginas, "the pages' parent"));
}
