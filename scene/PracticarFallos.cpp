#include "scene/PracticarFallos.h"

#include "core/Textos.h"
#include "history/PracticarFallos_UI.h"
#include "history/TextoHistorial_UI.h"
#include "scene/Theme.h"

namespace scene {
namespace {
// Clear of the view toggle's caption; a label too long for one line takes two.
constexpr float kAncho = 400;
constexpr float kAlto = 88;
}  // namespace

void BuildPracticarFallos(plat::UiNode& panel, plat::UiNode& grid, float centro) {
    plat::UiNode& boton = Theme::MakeButton(panel, "Button-PracticarFallos", "", ButtonStyle::Secondary);
    boton.rect = plat::RectTransform::At(1, 0, kAncho, kAlto, -Theme::kMargin - kAncho / 2, centro);
    plat::TextLabel& label = boton.Child(0).Get<plat::TextLabel>();
    Theme::StyleLabel(label, TextStyle::Caption);
    label.bold = true;
    label.color = Theme::kPrimary;
    boton.AddScript<historial::PracticarFallos_UI>().padre = &grid;
    boton.Child(0).AddScript<historial::TextoHistorial_UI>().texto = texto::kPracticarFallos;
}

}  // namespace scene
