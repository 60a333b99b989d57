/*
 * Swaps each registered page between its text and its songs. The songs node's own active flag is
 * the only record of which one shows, and Mostrar changes both sides and the caption together.
 */
#include "screens/CancionesTeoria_UI.h"

#include <utility>

#include "core/Acceso.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "platform/LayoutGroups.h"
#include "platform/UiNode.h"

std::size_t CancionesTeoria_UI::Agregar(Pagina pagina) {
    paginas_.push_back(std::move(pagina));
    Mostrar(paginas_.size() - 1, false);
    return paginas_.size() - 1;
}

void CancionesTeoria_UI::Alternar(std::size_t k) {
    if (k < paginas_.size()) {
        Mostrar(k, !Mostradas(k));
    }
}

// An index past the end counts as not shown.
bool CancionesTeoria_UI::Mostradas(std::size_t k) const {
    return k < paginas_.size() && acceso::Campo(paginas_[k].canciones, "canciones").ActiveSelf();
}

void CancionesTeoria_UI::Update() {
    for (std::size_t k = 0; k < paginas_.size(); ++k) {
        // ActiveSelf ignores hidden parents, so songs left open on a page that was turned away
        // still count as shown and get closed here.
        if (Mostradas(k) && !acceso::Campo(paginas_[k].pagina, "pagina").ActiveInHierarchy()) {
            Mostrar(k, false);
        }
    }
}

void CancionesTeoria_UI::Mostrar(std::size_t k, bool canciones) {
    const Pagina& p = paginas_[k];
    acceso::Campo(p.canciones, "canciones").SetActive(canciones);
    for (plat::UiNode* nodo : p.sustituidos) {
        acceso::Campo(nodo, "sustituido").SetActive(!canciones);
    }
    if (canciones && p.vista != nullptr) {
        p.vista->Get<plat::ScrollView>().offset = 0;
    }
    acceso::Campo(p.rotulo, "rotulo").GetScript<TextoSegunIdioma>().indice = canciones ? textoOcultar : textoVer;
}
