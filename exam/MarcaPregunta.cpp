#include "exam/MarcaPregunta.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void MarcaPregunta::Start() {
    plat::UiNode* pregunta = Node().Parent();
    if (pregunta == nullptr) {
        return;
    }
    // A checked tile is not interactable: its fill is the disabled colour.
    if (auto* boton = pregunta->Find<plat::Button>()) {
        boton->colors.disabled = relleno;
    }
    if (auto* imagen = pregunta->Find<plat::Image>()) {
        imagen->outline = borde;
        imagen->outlineWidth = anchoBorde;
    }
    const auto k = static_cast<std::size_t>(pregunta->SiblingIndex());
    // Only the marks of wrong answers have the asked interval's line.
    plat::UiNode* pedido = Node().FindChild("Pedido");
    if (pedido == nullptr) {
        return;
    }
    const bool mostrar =
        AAValores::estadoBotonComprobar == estado_comprobar::kMisRespuestas && k < AAValores::intervalosExamen.size();
    pedido->SetActive(mostrar);
    if (mostrar) {
        // The tick says it is the right answer, not a second one of the user.
        pedido->Get<plat::TextLabel>().text =
            "\u2713 " + acceso::IdDeIntervalo(AAValores::intervalosExamen[k].IndiceIntervaloActivo);
    }
}
