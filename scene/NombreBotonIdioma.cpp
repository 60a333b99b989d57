/*
 * Composes the button's accessible name each frame from the translated label and the offered
 * language whose id the training record holds.
 */
#include "scene/NombreBotonIdioma.h"

#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/idioma/CargarIdioma.h"
#include "platform/UiNode.h"

void NombreBotonIdioma::Update() {
    const IntervalosEntrenamiento* registro = AAValores::miIntervalosEntrenamiento.get();
    std::string idioma;
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        if (registro != nullptr && registro->IdiomaId == ofrecido.id) {
            idioma = ofrecido.nombre;
        }
    }
    std::string nombre = acceso::Herramienta().DevolverTextoI(texto::kIdiomaEtiqueta);
    // With no record or no matching id, the label stands alone, without a colon.
    if (!idioma.empty()) {
        nombre += ": " + idioma;
    }
    auto& accesible =
        Node().Find<plat::Accessible>() != nullptr ? Node().Get<plat::Accessible>() : Node().Add<plat::Accessible>();
    // The name is assigned only when it differs, so an unchanged language causes no write.
    if (accesible.name != nombre) {
        accesible.name = std::move(nombre);
    }
}
