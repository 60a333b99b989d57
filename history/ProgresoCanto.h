#pragma once

#include <memory>
#include <vector>

#include "history/HistorialCanto.h"

namespace plat {
class UiNode;
}

namespace historial {

// The progress page's section on singing: per interval and direction, how often it
// was sung right and the average cents sharp or flat. The progress page asks for it
// just before its own summary, so on the history's thread, which runs tasks in
// order, the sums are back no later than the summary that redraws the page.
class ProgresoCanto {
public:
    void Pedir();
    // Draws the section into `contenido` from y on and returns the y under it; draws
    // nothing while no question was sung.
    float Dibujar(plat::UiNode& contenido, const plat::UiNode& plantillaTitulo, const plat::UiNode& plantillaTexto,
                  float ancho, float y) const;

    // One line of the section ("M3 ↑: 3 of 4 right, on average 12 cents sharp").
    [[nodiscard]] static std::string Linea(const HistorialCanto::Suma& suma);

private:
    // The last sums back; shared so that a page gone before they come is no harm.
    std::shared_ptr<std::vector<HistorialCanto::Suma>> sumas_ = std::make_shared<std::vector<HistorialCanto::Suma>>();
};

}  // namespace historial
