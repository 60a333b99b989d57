/*
 * Builds the interval drill's panel, hidden at first, and hands its nodes to a
 * PracticarIntervalos_UI script. Labels and buttons are created empty: those with fixed wording
 * get a TextoSegunIdioma index, while the counter, score and message are passed to the script as
 * nodes. "Notas" and "Acciones-Niveles" are looked up in the context, so whatever registers them
 * has to run first. The last step adds the button on the levels panel that shows this one.
 */
#include "scene/PanelPracticar.h"

#include <string>

#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "drill/PracticarIntervalos_UI.h"
#include "platform/Accessible.h"
#include "platform/LayoutGroups.h"
#include "scene/AnunciarTexto.h"
#include "scene/Theme.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/ValoresPanel.h"

namespace scene {
namespace {

// Top to bottom: title, question counter, score, message, replay, the answer
// buttons (scrolling when many are on), then the session's length and start.
constexpr float kContadorArriba = 310;
// The counter is 90 high from 310 and the score 70 high from 410, so each block starts 10 below
// the one before.
constexpr float kPuntuacionArriba = 410;
// The message runs from 490 to 680, which keeps 20 clear above the replay button. A taller message
// has to push kRepetirArriba down too.
constexpr float kMensajeArriba = 490;
constexpr float kMensajeAlto = 190;
constexpr float kRepetirArriba = 700;
constexpr float kRespuestasArriba = kRepetirArriba + Theme::kButtonHeight + Theme::kGap;
constexpr float kEtiquetaAlto = 50;
// From here the positions are worked upwards from the bottom of the reference height: start
// button, slider, then the slider's label.
constexpr float kEmpezarArriba = plat::kReferenceHeight - Theme::kGap - Theme::kButtonHeight;
constexpr float kSliderArriba = kEmpezarArriba - Theme::kTight - Theme::kTarget;
constexpr float kEtiquetaArriba = kSliderArriba - kEtiquetaAlto;
// The answers take what is left between the upper and lower stacks. Raising a height in either one
// shrinks this area, which has to stay positive.
constexpr float kRespuestasAlto = kEtiquetaArriba - Theme::kGap - kRespuestasArriba;
constexpr int kColumnas = 4;
// Four cells take 4 x 228 = 912 across, plus three dense gaps, and have to fit in the scroll view.
constexpr plat::Vec2 kCelda{228, Theme::kTargetDense};

}  // namespace

void BuildPanelPracticar(SceneContext& ctx) {
    plat::UiNode& panel = Theme::MakePanel(*ctx.root, paneles::kPracticar);
    panel.AddScript<ValoresPanel>();
    panel.SetActive(false);
    // BuildPanelProgreso looks this name up for its link to the drill, so this panel has to be
    // registered before that page is built.
    ctx.Register(paneles::kPracticar, panel);

    plat::UiNode& titulo = Theme::MakeLabel(panel, "Texto-Titulo", "", TextStyle::Title);
    titulo.rect = plat::RectTransform::TopBand(190, 100, Theme::kMargin);
    titulo.AddScript<TextoSegunIdioma>().indice = texto::kTituloPracticar;

    plat::UiNode& contador = Theme::MakeLabel(panel, "Texto-ContadorPractica", "", TextStyle::Heading);
    contador.rect = plat::RectTransform::TopBand(kContadorArriba, 90, Theme::kMargin);
    plat::UiNode& puntuacion = Theme::MakeLabel(panel, "Texto-PuntuacionPractica", "", TextStyle::Body);
    puntuacion.rect = plat::RectTransform::TopBand(kPuntuacionArriba, 70, Theme::kMargin);
    plat::UiNode& mensaje = Theme::MakeLabel(panel, "Texto-MensajePractica", "", TextStyle::Body);
    mensaje.rect = plat::RectTransform::TopBand(kMensajeArriba, kMensajeAlto, Theme::kMargin);
    // Right or wrong, what sounds and the end are read out as they change; the
    // question counter too, so a screen reader hears that the next one is asked.
    mensaje.AddScript<AnunciarTexto>();
    contador.AddScript<AnunciarTexto>();

    plat::UiNode& repetir = Theme::MakeButton(panel, "Button-RepetirPractica", "", ButtonStyle::Secondary);
    // The offset places the button's centre, hence half its height added to the top edge.
    repetir.rect = plat::RectTransform::At(0.5F, 0, Theme::kButtonWidth, Theme::kButtonHeight, 0,
                                           kRepetirArriba + Theme::kButtonHeight / 2);
    repetir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kPracticarRepetir;

    // The holder is inactive, so the answer button under it serves only as a template and is not
    // shown itself.
    plat::UiNode& plantillas = panel.AddChild("Plantillas");
    plantillas.SetActive(false);
    plat::UiNode& respuesta = Theme::MakeButton(plantillas, "Button-RespuestaPractica", "", ButtonStyle::Secondary);
    respuesta.rect = plat::RectTransform::Stretch();

    plat::UiNode& marco = panel.AddChild("Marco-RespuestasPractica");
    marco.rect = plat::RectTransform::TopBand(kRespuestasArriba, kRespuestasAlto, Theme::kMargin);
    plat::UiNode& vista = Theme::MakeScrollView(marco, "Scroll-RespuestasPractica");
    plat::UiNode& grid = vista.AddChild("Grid-RespuestasPractica");
    // Starts with no height: fitHeight lets the layout set it from the rows, and the scroll view
    // then has something to scroll.
    grid.rect = plat::RectTransform::TopBand(0, 0);
    auto& layout = grid.Add<plat::GridLayout>();
    layout.columns = kColumnas;
    layout.cellSize = kCelda;
    layout.spacing = {Theme::kGapDense, Theme::kGapDense};
    layout.padding = {0, Theme::kTight, 0, Theme::kTight};
    layout.fitHeight = true;

    plat::UiNode& opciones = panel.AddChild("Opciones-Practica");
    // The holder has no margin of its own because the label and the slider each bring theirs; with
    // one here they would be indented twice.
    opciones.rect = plat::RectTransform::TopBand(kEtiquetaArriba, kEtiquetaAlto + Theme::kTarget, 0);
    plat::UiNode& etiqueta = Theme::MakeLabel(opciones, "Texto-PreguntasPractica", "", TextStyle::Body);
    etiqueta.rect = plat::RectTransform::TopBand(0, kEtiquetaAlto, Theme::kMargin);
    // 10 to 60 questions; 30 is about eight minutes.
    plat::UiNode& largo = Theme::MakeSlider(opciones, "Slider-PreguntasPractica", 10, 60, true);
    largo.rect = plat::RectTransform::TopBand(kEtiquetaAlto, Theme::kTarget, Theme::kMargin);
    // Starts at the drill's own default without raising a change event. The default has to lie
    // within the slider's 10 to 60.
    largo.Get<plat::Slider>().SetValueWithoutNotify(practica::PracticarIntervalos_UI::kPreguntas);
    largo.Add<plat::Accessible>().labelledBy = {&etiqueta};

    plat::UiNode& empezar = Theme::MakeButton(panel, "Button-EmpezarPractica", "", ButtonStyle::Primary);
    empezar.rect = plat::RectTransform::At(0.5F, 0, Theme::kWideButtonWidth, Theme::kButtonHeight, 0,
                                           kEmpezarArriba + Theme::kButtonHeight / 2);
    empezar.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kPracticarEmpezar;

    // On the root and not on the panel, so hiding the panel does not deactivate the node that
    // holds the script. It gets plain addresses, so the nodes below have to live as long as it
    // does.
    auto& practicar = ctx.root->AddScript<practica::PracticarIntervalos_UI>();
    practicar.panel = &panel;
    practicar.notas = &ctx.Node("Notas");
    practicar.respuestas = &grid;
    practicar.plantillaRespuesta = &respuesta;
    practicar.contador = &contador;
    practicar.puntuacion = &puntuacion;
    practicar.mensaje = &mensaje;
    practicar.repetir = &repetir;
    practicar.empezar = &empezar;
    practicar.opciones = &opciones;
    practicar.largo = &largo;
    practicar.etiquetaLargo = &etiqueta;
    // Read from the label as built, so the neutral colour follows the Body style if the theme
    // changes.
    practicar.colorTexto = mensaje.Get<plat::TextLabel>().color;
    practicar.colorBien = Theme::kRight;
    practicar.colorMal = Theme::kWrong;
    ctx.Register("Grid-RespuestasPractica", grid);

    // The levels panel's way in, at the right of its help line: beside the exam.
    plat::UiNode& ir = Theme::MakeButton(ctx.Node("Acciones-Niveles"), "Ir-Practicar", "", ButtonStyle::Secondary);
    // The centre lies 150 left of the row's right edge, half the width of 300, so the button ends
    // flush with the row.
    ir.rect = plat::RectTransform::At(1, 0.5F, 300, Theme::kButtonHeight, -150, 0);
    ir.AddScript<MostrarOcultarPanel>().panelMostrar = &panel;
    ir.Child(0).AddScript<TextoSegunIdioma>().indice = texto::kIrPracticar;
    ir.Child(0).Get<plat::TextLabel>().wrap = false;
}

}  // namespace scene
