#pragma once

#include <cstdint>
#include <string>

#include "core/idioma/SeguirIdioma.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace historial {

// The progress page, drawn from the history with plain nodes: right answers per
// week for the switched-on intervals (one bar series each), exams and minutes per
// day, and the intervals most often heard as another. Redrawn whenever the page
// is shown again, an exam is added or the language changes.
class ProgresoHistorial_UI : public plat::Script<ProgresoHistorial_UI> {
public:
    plat::UiNode* plantillaTitulo = nullptr;  // label template of a section heading
    plat::UiNode* plantillaTexto = nullptr;   // label template of values and captions
    plat::UiNode* plantillaBarra = nullptr;   // image template of a bar
    plat::UiNode* plantillaCarril = nullptr;  // image template of the track behind a bar
    float ancho = 984;                        // width to draw in, layout units

    static constexpr int kSemanas = 6;
    static constexpr int kDias = 14;
    static constexpr std::size_t kSeries = 6;
    static constexpr std::size_t kConfusiones = 3;

    void Update() override;
    void Dibujar();

private:
    float Titulo(float y, int texto);
    float Aciertos(float y, std::int64_t hoy);
    float Actividad(float y, std::int64_t hoy);
    float Confusiones(float y);
    plat::UiNode& Texto(const plat::UiNode& plantilla, const std::string& texto, float x, float y, float w, float h);
    plat::UiNode& Caja(const plat::UiNode& plantilla, float x, float y, float w, float h);

    std::uint64_t frameVisto_ = 0;
    std::uint64_t versionVista_ = 0;
    SeguirIdioma idioma_;
    std::int64_t diaVisto_ = -1;
    bool dibujado_ = false;
};

}  // namespace historial
