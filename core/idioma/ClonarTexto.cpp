/*
 * Copies this node's label text to a second label whenever Clonar is called.
 */
#include "core/idioma/ClonarTexto.h"

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

void ClonarTexto::Clonar() {
    acceso::Herramienta().ClonarTexto(Node().Get<plat::TextLabel>(), acceso::Campo(textoAClonar, "textoAClonar"));
}
