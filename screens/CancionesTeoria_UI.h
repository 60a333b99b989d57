#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// The reference songs of the theory pages that introduce intervals: a page's
// songs button shows them in place of its text and staves, and again brings
// the text back. A page that is turned away or left closes its songs, so it
// opens on its text next time. Lives on a node that stays active while the
// pages come and go.
class CancionesTeoria_UI : public plat::Script<CancionesTeoria_UI> {
public:
    struct Pagina {
        plat::UiNode* pagina = nullptr;          // the theory page
        plat::UiNode* canciones = nullptr;       // its songs block, hidden at first
        plat::UiNode* rotulo = nullptr;          // the button's caption, a TextoSegunIdioma
        plat::UiNode* vista = nullptr;           // the block's scroll view, back at its top when shown
        std::vector<plat::UiNode*> sustituidos;  // what the songs take the place of
    };

    std::int32_t textoVer = -1;      // the caption while the text shows
    std::int32_t textoOcultar = -1;  // the caption while the songs show

    std::size_t Agregar(Pagina pagina);
    // The songs button of page k (as Agregar numbered it).
    void Alternar(std::size_t k);
    [[nodiscard]] bool Mostradas(std::size_t k) const;

    void Update() override;

private:
    void Mostrar(std::size_t k, bool canciones);

    std::vector<Pagina> paginas_;
};
