// The small screen helpers through which the other operations change single elements.
#include "core/AAUtil.h"
#include "platform/UiNode.h"

// Copies the whole colour block, replaces its normal entry and writes the block back, so the
// colours of the button's other states stay as they were.
void AAUtil::CambiarColorAButton_UI(plat::UiNode& buttonAColorear, plat::Color color) {
    plat::Button& button = buttonAColorear.Get<plat::Button>();
    plat::ColorBlock colors = button.colors;
    colors.normal = color;
    button.colors = colors;
}

// The caption is taken from the button's first child, so that child has to be the one carrying the
// label.
void AAUtil::CambiarTextoAButton_UI(plat::UiNode& buttonACambiarTexto, const std::string& texto) {
    buttonACambiarTexto.Child(0).Get<plat::TextLabel>().text = texto;
}

void AAUtil::ActivarDesactivarTransform_UI(plat::UiNode& nodo, bool valor) {
    nodo.SetActive(valor);
}

void AAUtil::CambiarTextoATexto_UI(plat::UiNode& textoACambiarTexto, const std::string& texto) {
    textoACambiarTexto.Get<plat::TextLabel>().text = texto;
}

// valor is a size along the vertical axis, not a factor: 2 asks for a height of 2, not for twice
// the current one.
void AAUtil::CambiarEscalaEnY_ATransform_UI(plat::UiNode& nodo, float valor) {
    nodo.SetSizeWithCurrentAnchors(plat::Axis::Vertical, valor);
}

// Looks at direct children only and expects a Button on each.
void AAUtil::CambiarPropiedadInteractableAButtons_UI(plat::UiNode& padre, bool valor) {
    for (std::size_t i = 0; i < padre.ChildCount(); ++i) {
        plat::Button& button = padre.Child(i).Get<plat::Button>();
        // Only interactable buttons change, so true never enables a disabled one.
        if (button.interactable) {
            button.interactable = valor;
        }
    }
}
