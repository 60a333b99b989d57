/*
 * Composes a label from language texts and literal pieces, and composes it again when the language
 * changes. The pieces live in a script on the label's own node, so Update can rebuild the text
 * without the original caller.
 */
#include "core/idioma/RotuloIdioma.h"

#include <utility>

#include "core/Acceso.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

void RotuloIdioma::Escribir(plat::UiNode& texto, std::vector<Pieza> piezas) {
    // Reuses the script already on the node, so a second write replaces the pieces instead of
    // adding a rival script.
    RotuloIdioma* rotulo = texto.FindScript<RotuloIdioma>();
    if (rotulo == nullptr) {
        rotulo = &texto.AddScript<RotuloIdioma>();
    }
    rotulo->piezas_ = std::move(piezas);
    // Written in the language of now: the next change is the next redraw.
    (void)rotulo->idioma_.Cambio();
    rotulo->Aplicar();
}

void RotuloIdioma::EscribirBoton(plat::UiNode& boton, std::vector<Pieza> piezas) {
    Escribir(boton.Child(0), std::move(piezas));
}

std::string RotuloIdioma::TrasEspacio(const std::string& literal) {
    std::string pieza(1, ' ');
    pieza += literal;
    return pieza;
}

void RotuloIdioma::Update() {
    if (idioma_.Cambio()) {
        Aplicar();
    }
}

void RotuloIdioma::Aplicar() {
    std::string texto;
    for (const Pieza& pieza : piezas_) {
        // The type of a piece decides: the number 120 looks up text 120, while the string "120" is
        // written as it is.
        if (const auto* indice = std::get_if<std::int32_t>(&pieza)) {
            texto += acceso::Herramienta().DevolverTextoI(*indice);
        } else {
            texto += std::get<std::string>(pieza);
        }
    }
    Node().Get<plat::TextLabel>().text = std::move(texto);
}
