/*
 * Rebuilds the tile's spoken name each frame from its child nodes, so it follows what the tile
 * shows and keeps no state of its own. The asked interval is added only after a wrong mark.
 */
#include "scene/NombrePregunta.h"

#include <string>

#include "core/Acceso.h"
#include "core/Textos.h"
#include "platform/UiNode.h"

namespace {

// A missing mark counts as inactive.
bool Activa(const plat::UiNode& tile, const char* marca) {
    const plat::UiNode* m = tile.FindChild(marca);
    return m != nullptr && m->ActiveSelf();
}

}  // namespace

void NombrePregunta::Update() {
    plat::UiNode& tile = Node();
    const auto texto = [](std::int32_t i) { return acceso::Herramienta().DevolverTextoI(i); };
    // SiblingIndex counts from 0, so index 2 is read as question 3.
    const std::string numero = std::to_string(tile.SiblingIndex() + 1);
    const std::string& mostrado = tile.Child(0).Get<plat::TextLabel>().text;
    std::string nombre = texto(texto::kNombrePregunta) + " " + numero;
    // An unanswered tile shows its number only.
    if (!mostrado.empty() && mostrado != numero) {
        nombre += ": " + mostrado;
    }
    if (Activa(tile, "Marca-Bien")) {
        nombre += ", " + texto(texto::kNombreBien);
    } else if (Activa(tile, "Marca-Mal")) {
        nombre += ", " + texto(texto::kNombreMal);
        const plat::UiNode* pedido = tile.FindAny("Pedido");
        // ActiveInHierarchy also rules out a line whose parent is hidden.
        if (pedido != nullptr && pedido->ActiveInHierarchy() && !pedido->Get<plat::TextLabel>().text.empty()) {
            // The line draws a check sign before the asked interval; the words say it.
            std::string preguntado = pedido->Get<plat::TextLabel>().text;
            // Searching from position 0 tests the start only. The prefix is four bytes in UTF-8,
            // three for the sign and one for the space.
            if (const std::string signo = "\u2713 "; preguntado.rfind(signo, 0) == 0) {
                preguntado.erase(0, signo.size());
            }
            nombre += ", " + texto(texto::kNombrePreguntado) + " " + preguntado;
        }
    }
    auto& accesible =
        tile.Find<plat::Accessible>() != nullptr ? tile.Get<plat::Accessible>() : tile.Add<plat::Accessible>();
    if (accesible.name != nombre) {
        accesible.name = std::move(nombre);
    }
}
