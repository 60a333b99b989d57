/*
 * Builds two headed sections in the column it is given: a toggle for each entry of a fixed table,
 * then a volume slider. The captions are not written here; TextoSegunIdioma gets a text index for
 * each, while ElegirInstrumento and ElegirVolumen are attached to the controls to act on the
 * choice. Both sections come from the same helper, which puts the heading in as the first child,
 * and the slider's accessible name relies on that.
 */
#include "scene/SeccionSonido.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Textos.h"
#include "core/fichero/Ajustes.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "platform/Accessible.h"
#include "scene/ElegirInstrumento.h"
#include "scene/ElegirVolumen.h"
#include "scene/Theme.h"

namespace scene {
namespace {

constexpr float kAncho = plat::kReferenceWidth - 2 * Theme::kMargin;

// One row of the table: the id handed to ElegirInstrumento, the name of the toggle's node and the
// index of its caption.
struct Opcion {
    const char* instrumento;
    const char* nombre;
    std::int32_t texto;
};
// The toggles appear in this order. The array's size is written out, so adding an entry means
// raising the 10 as well.
constexpr std::array<Opcion, 10> kOpciones = {{
    {"piano", "Instrumento-piano", texto::kInstrumentoPiano},
    {"epiano", "Instrumento-epiano", texto::kInstrumentoEpiano},
    {"guitar", "Instrumento-guitar", texto::kInstrumentoGuitarra},
    {"strings", "Instrumento-strings", texto::kInstrumentoCuerdas},
    {"flute", "Instrumento-flute", texto::kInstrumentoFlauta},
    {"clarinet", "Instrumento-clarinet", texto::kInstrumentoClarinete},
    {"horn", "Instrumento-horn", texto::kInstrumentoTrompa},
    {"choir", "Instrumento-choir", texto::kInstrumentoCoro},
    {"organ", "Instrumento-organ", texto::kInstrumentoOrgano},
    {Ajustes::kAleatorio, "Instrumento-Aleatorio", texto::kInstrumentoAleatorio},
}};

// A heading over the controls of one setting, as every section of the panel has.
plat::UiNode& Seccion(plat::UiNode& contenido, const std::string& nombre, std::int32_t titulo) {
    plat::UiNode& seccion = Theme::MakeColumn(contenido, nombre, Theme::kTight);
    // The band starts with no height of its own; fitHeight on the layout is there to size it from
    // the heading and the controls added later.
    seccion.rect = plat::RectTransform::TopBand(0, 0);
    seccion.Get<plat::VerticalLayout>().fitHeight = true;
    plat::UiNode& encabezado = Theme::MakeLabel(seccion, "Texto-Titulo", "", TextStyle::Heading);
    encabezado.rect.sizeDelta = {kAncho, 96};
    encabezado.Get<plat::TextLabel>().hAlign = plat::HAlign::Left;
    encabezado.AddScript<TextoSegunIdioma>().indice = titulo;
    return seccion;
}

}  // namespace

void BuildSeccionSonido(plat::UiNode& contenido) {
    plat::UiNode& instrumentos = Seccion(contenido, "Seccion-Instrumento", texto::kTituloInstrumento);
    for (const Opcion& o : kOpciones) {
        // Any caption makes room for the label; the language's name replaces it at start.
        plat::UiNode& opcion = Theme::MakeToggle(instrumentos, o.nombre, " ");
        opcion.rect.sizeDelta = {kAncho, Theme::kTarget};
        // Child 0 is the label, which MakeToggle creates only for a caption that is not empty.
        opcion.Child(0).AddScript<TextoSegunIdioma>().indice = o.texto;
        opcion.AddScript<ElegirInstrumento>().instrumento = o.instrumento;
    }
    plat::UiNode& volumen = Seccion(contenido, "Seccion-Volumen", texto::kVolumen);
    plat::UiNode& slider =
        Theme::MakeSlider(volumen, "Slider-Volumen", 0, static_cast<float>(Ajustes::kVolumenMaximo), true);
    slider.rect.sizeDelta = {kAncho, Theme::kTarget};
    // The slider has no label of its own, so it is named by child 0 of the section, the heading
    // that Seccion adds before anything else.
    slider.Add<plat::Accessible>().labelledBy = {&volumen.Child(0)};
    slider.AddScript<ElegirVolumen>();
}

}  // namespace scene
