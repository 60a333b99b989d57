/*
 * Binds the arrow's click at start; each click climbs two levels, from the arrow to the bar to its
 * parent, and hands that node to AAUtilPantallas.
 */
#include "screens/NavegarDerechaTeoria_UI.h"

#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void NavegarDerechaTeoria_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { NavegarDerechaTeoria(); });
}

void NavegarDerechaTeoria_UI::NavegarDerechaTeoria() {
    const plat::UiNode* barra = Node().Parent();
    plat::UiNode* paginas = barra != nullptr ? barra->Parent() : nullptr;
    acceso::Herramienta<AAUtilPantallas>().NavegarHaciaDerechaTEORIA_UI(acceso::Campo(paginas, "the pages' parent"));
}
