#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/idioma/SeguirIdioma.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// A label the code writes from texts of the current language and pieces that are
// no text ("Listening ( " as text 120, then "2 / 5 )"). Written through Escribir,
// the label keeps its pieces and writes them again in the new language on the
// first frame it shows after a change of language. Every write of such a label
// goes through here, an empty one too.
class RotuloIdioma : public plat::Script<RotuloIdioma> {
public:
    // A text of the language by its index, or a piece written as it is.
    using Pieza = std::variant<std::int32_t, std::string>;

    // Writes the pieces, in order, into the node's text label, now.
    static void Escribir(plat::UiNode& texto, std::vector<Pieza> piezas);
    // The same for a button's caption (its first child).
    static void EscribirBoton(plat::UiNode& boton, std::vector<Pieza> piezas);
    // A literal piece that follows a text after a space (" 3", " M3 ↑"). Built by
    // appending: GCC 12 at -O3 takes " " + string for an overlapping copy.
    static std::string TrasEspacio(const std::string& literal);

    void Update() override;

private:
    void Aplicar();

    std::vector<Pieza> piezas_;
    SeguirIdioma idioma_;
};
