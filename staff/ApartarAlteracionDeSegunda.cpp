#include "staff/ApartarAlteracionDeSegunda.h"

#include <cmath>
#include <vector>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace {

std::vector<plat::UiNode*> Notas(const plat::UiNode& posicion, const std::string& nombre) {
    std::vector<plat::UiNode*> notas;
    for (std::size_t i = 0; i < posicion.ChildCount(); ++i) {
        if (posicion.Child(i).Name() == nombre && posicion.Child(i).ActiveSelf()) {
            notas.push_back(&posicion.Child(i));
        }
    }
    return notas;
}

}  // namespace

void ApartarAlteracionDeSegunda::Start() {
    const plat::UiNode& plantilla = acceso::Campo(redonda, "redonda");
    const float ancho = plantilla.rect.sizeDelta.x;
    // The upper note of a second stands the fewest pen steps to the right that clear the lower note.
    const float paso = AAValores::deplazamientoDeNotaEnX;
    const float apartado = std::ceil(ancho / paso - 0.01F) * paso;
    const plat::UiNode& pentagrama = Node();
    // The note one position lower and that far to the left is the other half of the second.
    for (std::size_t p = 0; p + 1 < pentagrama.ChildCount(); ++p) {
        for (plat::UiNode* arriba : Notas(pentagrama.Child(p), plantilla.Name())) {
            for (const plat::UiNode* abajo : Notas(pentagrama.Child(p + 1), plantilla.Name())) {
                const float desplazamiento = arriba->rect.anchoredPosition.x - abajo->rect.anchoredPosition.x;
                if (desplazamiento <= 0 || desplazamiento > apartado + 0.5F) {
                    continue;
                }
                for (std::size_t i = 0; i < arriba->ChildCount(); ++i) {
                    arriba->Child(i).rect.anchoredPosition.x -= desplazamiento + separacionExtra;
                }
            }
        }
    }
}
