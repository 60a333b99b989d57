#include "core/idioma/ClonarTexto.h"

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "platform/UiNode.h"

void ClonarTexto::Clonar() {
    AAValores::miHerramienta->ClonarTexto(Node().Get<plat::TextLabel>(), *textoAClonar);
}
