#include "scene/MarcaPregunta.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

namespace {
// The check button's state while the own answers are shown.
constexpr std::int32_t kMisRespuestas = 2;
}  // namespace

void MarcaPregunta::Start() {
    plat::UiNode* pregunta = Node().Parent();
    if (pregunta == nullptr || pregunta->ChildCount() == 0) {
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
    plat::UiNode* pedido = Node().FindChild("Pedido");
    const bool mostrar = pedido != nullptr && mostrarPedido && AAValores::estadoBotonComprobar == kMisRespuestas &&
                         k < AAValores::intervalosExamen.size();
    if (pedido == nullptr) {
        return;
    }
    pedido->SetActive(mostrar);
    if (mostrar) {
        // The tick says it is the right answer, not a second one of the user.
        pedido->Get<plat::TextLabel>().text =
            "\u2713 " + acceso::IdDeIntervalo(AAValores::intervalosExamen[k].IndiceIntervaloActivo);
    }
}
