/*
 * Fetches the singing sums and draws them as a heading with one line per sum. Pedir fills sumas_
 * when the answer comes, and Dibujar shows whatever is there at that moment, so new sums appear
 * only when the page next redraws. Positions run down the page through y, which Dibujar takes and
 * hands back.
 */
#include "history/ProgresoCanto.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/AAUtil.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "history/RegistroCanto.h"
#include "platform/TextLabel.h"
#include "platform/UiNode.h"

namespace historial {
namespace {

constexpr float kSeparacion = 36;
constexpr float kAltoTitulo = 72;
constexpr float kAltoTexto = 52;
constexpr float kEntreLineas = 8;

// Replaces the first match only; a text without the placeholder comes back unchanged.
std::string Reemplazar(std::string texto, const std::string& que, const std::string& con) {
    const auto at = texto.find(que);
    if (at != std::string::npos) {
        texto.replace(at, que.size(), con);
    }
    return texto;
}

// Anchors and pivot are all zero, so y is the distance from the parent's origin whatever layout
// the template had.
plat::UiNode& Etiqueta(plat::UiNode& contenido, const plat::UiNode& plantilla, const std::string& nombre,
                       const std::string& texto, float y, float ancho, float alto) {
    plat::UiNode& label = plantilla.CloneInto(contenido);
    label.SetName(nombre);
    label.rect.anchorMin = {0, 0};
    label.rect.anchorMax = {0, 0};
    label.rect.pivot = {0, 0};
    label.rect.anchoredPosition = {0, y};
    label.rect.sizeDelta = {ancho, alto};
    label.SetActive(true);
    auto& etiqueta = label.Get<plat::TextLabel>();
    etiqueta.text = texto;
    etiqueta.hAlign = plat::HAlign::Left;  // under its heading, as a list
    return label;
}

}  // namespace

void ProgresoCanto::Pedir() {
    // The callback holds no owning pointer: if the page is gone, lock fails and the sums are
    // discarded.
    std::weak_ptr<std::vector<HistorialCanto::Suma>> destino = sumas_;
    RegistroCanto::Sumar([destino](const std::vector<HistorialCanto::Suma>& sumas) {
        if (const auto d = destino.lock()) {
            *d = sumas;
        }
    });
}

std::string ProgresoCanto::Linea(const HistorialCanto::Suma& suma) {
    // Rounded before the text is chosen, so 0.4 counts as in tune and never reads "0 cents sharp".
    // An average of -12.3 gives -12: the flat text, with 12 in it.
    const auto cents = static_cast<int>(std::lround(suma.desvioMedio));
    const std::int32_t plantilla = cents > 0   ? texto::kProgresoCantoAlto
                                   : cents < 0 ? texto::kProgresoCantoBajo
                                               : texto::kProgresoCantoAfinado;
    std::string linea = acceso::Herramienta().DevolverTextoI(plantilla);
    linea = Reemplazar(linea, "{intervalo}", suma.id);
    linea = Reemplazar(linea, "{bien}", std::to_string(suma.bien));
    linea = Reemplazar(linea, "{veces}", std::to_string(suma.veces));
    return Reemplazar(linea, "{cents}", std::to_string(std::abs(cents)));
}

float ProgresoCanto::Dibujar(plat::UiNode& contenido, const plat::UiNode& plantillaTitulo,
                             const plat::UiNode& plantillaTexto, float ancho, float y) const {
    if (sumas_->empty()) {
        return y;
    }
    y += kSeparacion;
    Etiqueta(contenido, plantillaTitulo, "Titulo-Canto", acceso::Herramienta().DevolverTextoI(texto::kProgresoCanto), y,
             ancho, kAltoTitulo);
    y += kAltoTitulo;
    for (const HistorialCanto::Suma& suma : *sumas_) {
        // The direction goes into the name because the number has no sign: -4 gives
        // "Canto-Abajo-4" and 4 gives "Canto-Arriba-4".
        std::string nombre(suma.semitonos < 0 ? "Canto-Abajo-" : "Canto-Arriba-");
        nombre.append(std::to_string(std::abs(suma.semitonos)));
        Etiqueta(contenido, plantillaTexto, nombre, Linea(suma), y, ancho, kAltoTexto);
        y += kAltoTexto + kEntreLineas;
    }
    // Includes the gap after the last line. Two sums from y = 100 end at 100 + 36 + 72 + 2 * 60 =
    // 328.
    return y;
}

}  // namespace historial
