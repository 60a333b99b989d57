#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/idioma/SeguirIdioma.h"
#include "history/ProgresoCanto.h"
#include "history/ResumenHistorial.h"
#include "platform/Routine.h"
#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

namespace historial {

// The progress page, drawn from the history with plain nodes: right answers per
// week for the switched-on intervals (one bar series each), exams and minutes per
// day, the intervals most often heard as another (each with a control that plays
// the pair), and one suggestion of what to do next. Redrawn whenever the page
// is shown again, an exam is added or the language changes. The history is read
// on its own thread: until the read is back the page shows what it showed before.
class ProgresoHistorial_UI : public plat::Script<ProgresoHistorial_UI> {
public:
    plat::UiNode* plantillaTitulo = nullptr;  // label template of a section heading
    plat::UiNode* plantillaTexto = nullptr;   // label template of values and captions
    plat::UiNode* plantillaBarra = nullptr;   // image template of a bar
    plat::UiNode* plantillaCarril = nullptr;  // image template of the track behind a bar
    plat::UiNode* plantillaBoton = nullptr;   // button template: compare, practise these
    plat::UiNode* notas = nullptr;            // the note bank the compare control plays on
    float ancho = 984;                        // width to draw in, layout units
    // Opens the drill: the page asks it for the intervals through PeticionPractica first.
    std::function<void()> abrirPractica;
    // Opens the custom panel: the page asks it for the interval through PeticionActivar first.
    std::function<void()> abrirPersonalizar;

    static constexpr int kSemanas = 6;
    static constexpr int kDias = 14;
    static constexpr std::size_t kSeries = 6;
    static constexpr std::size_t kConfusiones = 3;

    void Update() override;
    void Dibujar();
    // The history was asked for and has not come back yet.
    [[nodiscard]] bool Esperando() const { return esperando_; }

private:
    float Titulo(float y, int texto);
    float Aciertos(float y);
    float Actividad(float y);
    float Confusiones(float y);
    float QueSigue(float y);
    plat::UiNode& Boton(const std::string& nombre, const std::string& texto, float x, float y, float w);
    void Nota(std::int32_t midi) const;
    plat::Routine Comparar(std::int32_t preguntado, std::int32_t respondido);
    plat::UiNode& Texto(const plat::UiNode& plantilla, const std::string& texto, float x, float y, float w, float h);
    plat::UiNode& Caja(const plat::UiNode& plantilla, float x, float y, float w, float h);

    void Pedir();

    // Filled on the frame thread by the read's result; shared so that a page gone
    // before it comes back is no harm.
    std::shared_ptr<std::optional<ResumenHistorial>> buzon_ = std::make_shared<std::optional<ResumenHistorial>>();
    ResumenHistorial resumen_;
    bool esperando_ = false;
    std::uint64_t reintentarEn_ = 0;  // frame to ask again after a busy history, or 0
    bool pedido_ = false;
    std::uint64_t frameVisto_ = 0;
    std::uint64_t versionVista_ = 0;
    SeguirIdioma idioma_;
    ProgresoCanto canto_;  // the sung intervals, under the rest
    std::int64_t diaVisto_ = -1;
    bool dibujado_ = false;
};

}  // namespace historial
