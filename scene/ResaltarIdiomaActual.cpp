/*
 * Compares the language id in the training record with the file name each button's CargarIdioma
 * holds, and does so again on every Update, so a changed language moves the mark without a
 * notification.
 */
#include "scene/ResaltarIdiomaActual.h"

#include "core/AAValores.h"
#include "core/idioma/CargarIdioma.h"
#include "platform/UiNode.h"
#include "scene/Theme.h"

void ResaltarIdiomaActual::Update() {
    const IntervalosEntrenamiento* registro = AAValores::miIntervalosEntrenamiento.get();
    const plat::UiNode& opciones = Node();
    for (std::size_t i = 0; i < opciones.ChildCount(); ++i) {
        const plat::UiNode& boton = opciones.Child(i);
        const CargarIdioma* idioma = boton.FindScript<CargarIdioma>();
        plat::Image* imagen = boton.Find<plat::Image>();
        if (idioma == nullptr || imagen == nullptr) {
            continue;
        }
        // With no record loaded, no button counts as current.
        const bool actual = registro != nullptr && registro->IdiomaId == idioma->nombreFicheroIdioma;
        Theme::MarkCurrent(*imagen, actual);
    }
}
