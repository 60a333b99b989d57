/*
 * Builds the progress page from a summary that is read elsewhere and delivered through a box.
 * Update runs each frame: it decides when to ask again, picks up what has landed in buzon_, and
 * redraws on a new summary or a changed language. Dibujar throws away the page's children and
 * rebuilds them section by section, each section taking the y where it starts and returning the y
 * beneath it. The buttons it makes either play two intervals in turn or leave a request for
 * another panel and open it.
 */
#include "history/ProgresoHistorial_UI.h"

#include <algorithm>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "history/EstadisticasHistorial.h"
#include "history/FechaLocal.h"
#include "history/PeticionActivar.h"
#include "history/PeticionPractica.h"
#include "history/RegistroHistorial.h"
#include "platform/Accessible.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Errors.h"
#include "platform/Routine.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

namespace historial {
namespace {

// A busy history is asked again after about two seconds.
constexpr std::uint64_t kFramesReintento = 120;

constexpr float kAltoTitulo = 72;
constexpr float kAltoTexto = 52;
constexpr float kSeparacion = 36;
// Accuracy rows: the interval's label, then one track per week.
constexpr float kAnchoEtiqueta = 190;
constexpr float kAltoBarra = 100;
// The bar, the percentage under it and a gap: 100 + 52 + 24 = 176 per interval.
constexpr float kAltoFilaSerie = kAltoBarra + kAltoTexto + 24;
constexpr float kAnchoCarril = 96;
// A confusion line's compare control, at its right; and the pair's turns.
constexpr float kAnchoComparar = 260;
constexpr float kAltoBoton = 144;  // a finger high
constexpr int kVecesComparar = 3;
constexpr float kTrasIntervalo = 0.9F;
constexpr float kAnchoSugerencia = 600;
// Day charts.
constexpr float kAltoBarraDia = 120;
constexpr float kAnchoBarraDia = 44;

// Adding half the total rounds to the nearest whole: 2 of 3 gives (200 + 1) / 3 = 67. No questions
// gives a dash, which also keeps the division from a zero total.
std::string Porcentaje(const Acierto& a) {
    if (a.total == 0) {
        return "\u2013";
    }
    return std::to_string((a.bien * 100 + a.total / 2) / a.total) + "%";
}

// The switched-on intervals with questions in the weeks shown, the most asked first,
// drawn in catalogue order.
std::vector<Acierto> Series(const ResumenHistorial& resumen) {
    const IntervalosEntrenamiento& registro = acceso::Registro();
    std::vector<Acierto> series;
    for (const auto& [intervalo, serie] : resumen.series) {
        // The history can name an interval the catalogue doesn't have, so the range is tested
        // before the index is used.
        if (intervalo < 0 || intervalo >= registro.IntervalosResultados.Count() ||
            !registro.IntervalosResultados[intervalo].Activo) {
            continue;
        }
        Acierto reciente;
        reciente.intervalo = intervalo;
        reciente.id = serie.id;
        for (const Acierto& semana : serie.semanas) {
            reciente.bien += semana.bien;
            reciente.total += semana.total;
        }
        if (reciente.total > 0) {
            series.push_back(reciente);
        }
    }
    // Two sorts: this one decides which intervals survive the cut to kSeries, and the later one
    // puts the survivors in catalogue order. Ties here keep the order in which they were gathered.
    std::stable_sort(series.begin(), series.end(),
                     [](const Acierto& a, const Acierto& b) { return a.total > b.total; });
    if (series.size() > ProgresoHistorial_UI::kSeries) {
        series.resize(ProgresoHistorial_UI::kSeries);
    }
    std::sort(series.begin(), series.end(),
              [](const Acierto& a, const Acierto& b) { return a.intervalo < b.intervalo; });
    return series;
}

}  // namespace

// The order matters: requests go out first, so an answer given at once is already in the box when
// it is looked at below. A busy answer leaves the page as it is and only sets the frame for the
// next try.
void ProgresoHistorial_UI::Update() {
    // Not drawn in the last frame: the page was hidden, and may be shown on a new day
    // or after the switched-on intervals changed.
    const std::uint64_t frame = plat::Time::Frame();
    const bool vueltaAMostrar = frame != frameVisto_ + 1;
    frameVisto_ = frame;
    const std::int64_t dia = FechaLocal::Dia(plat::Svc().LocalTimeTicks());
    if (!pedido_ || vueltaAMostrar || versionVista_ != RegistroHistorial::Version() ||
        (dibujado_ && diaVisto_ != dia)) {
        Pedir();
    }
    if (reintentarEn_ != 0 && frame >= reintentarEn_) {
        reintentarEn_ = 0;
        Pedir();
    }
    // The box is emptied after each answer, so one answer causes one redraw.
    if (buzon_->has_value()) {
        esperando_ = false;
        if ((*buzon_)->ocupado) {
            // Another program holds the history: what is shown stays, asked again soon.
            buzon_->reset();
            reintentarEn_ = frame + kFramesReintento;
            return;
        }
        resumen_ = std::move(**buzon_);
        buzon_->reset();
        Dibujar();
    } else if (!esperando_ && dibujado_ && idioma_.Cambio()) {
        // A language change during a read is left alone: the test stops at esperando_, and the
        // redraw that follows the answer uses the new language anyway.
        Dibujar();
    }
}

// Replacing buzon_ drops the last owning pointer to the old box, so the callback of an earlier
// read finds its weak pointer expired.
void ProgresoHistorial_UI::Pedir() {
    pedido_ = true;
    esperando_ = true;
    // Noted before the read starts: if the history changes while it runs, the versions differ at
    // the next Update and the page asks again.
    versionVista_ = RegistroHistorial::Version();
    diaVisto_ = FechaLocal::Dia(plat::Svc().LocalTimeTicks());
    // A new box per read: a result of an older read never lands in it.
    buzon_ = std::make_shared<std::optional<ResumenHistorial>>();
    std::weak_ptr<std::optional<ResumenHistorial>> buzon = buzon_;
    canto_.Pedir();  // before the summary: back no later than it
    RegistroHistorial::Resumir(plat::Svc().LocalTimeTicks(), kSemanas, kDias, [buzon](const ResumenHistorial& r) {
        if (const auto destino = buzon.lock()) {
            *destino = r;
        }
    });
}

void ProgresoHistorial_UI::Dibujar() {
    // Everything drawn hangs from this node, so the templates must live outside it or they would
    // be destroyed here too.
    Node().DestroyChildren();
    dibujado_ = true;
    (void)idioma_.Cambio();

    AAUtil& util = acceso::Herramienta();
    float y = 0;
    if (resumen_.vacio) {
        Texto(acceso::Campo(plantillaTexto, "plantillaTexto"), util.DevolverTextoI(texto::kProgresoVacio), 0, y, ancho,
              kAltoTexto * 2);
        y += kAltoTexto * 2;
    } else {
        y = Aciertos(y);
        y = Actividad(y + kSeparacion);
        y = Confusiones(y + kSeparacion);
        y = QueSigue(y + kSeparacion);
    }
    // Drawn outside the branch above, so singing shows even when the exam summary is empty.
    y = canto_.Dibujar(Node(), acceso::Campo(plantillaTitulo, "plantillaTitulo"),
                       acceso::Campo(plantillaTexto, "plantillaTexto"), ancho, y);
    // The height is known only now that every section has added its part.
    Node().SetSizeWithCurrentAnchors(plat::Axis::Vertical, y);
}

float ProgresoHistorial_UI::Titulo(float y, int texto) {
    Texto(acceso::Campo(plantillaTitulo, "plantillaTitulo"), acceso::Herramienta().DevolverTextoI(texto), 0, y, ancho,
          kAltoTitulo);
    return y + kAltoTitulo;
}

float ProgresoHistorial_UI::Aciertos(float y) {
    y = Titulo(y, texto::kProgresoAciertos);
    const std::vector<Acierto> series = Series(resumen_);
    const plat::UiNode& etiqueta = acceso::Campo(plantillaTexto, "plantillaTexto");
    Texto(etiqueta, acceso::Herramienta().DevolverTextoI(texto::kProgresoSemanasNota), 0, y, ancho, kAltoTexto);
    y += kAltoTexto + 16;
    if (series.empty()) {
        Texto(etiqueta, acceso::Herramienta().DevolverTextoI(texto::kProgresoSinSeries), 0, y, ancho, kAltoTexto * 2);
        return y + kAltoTexto * 2;
    }
    // The width left after the label is shared equally by the weeks, and each track sits in the
    // middle of its share. With a share of 200, the first track starts at 190 + (200 - 96) / 2 =
    // 242.
    const float paso = (ancho - kAnchoEtiqueta) / kSemanas;
    for (const Acierto& serie : series) {
        Texto(etiqueta, serie.id, 0, y + kAltoBarra / 2 - kAltoTexto / 2, kAnchoEtiqueta, kAltoTexto);
        // The lookup can't miss: Series took each intervalo from a key of this same map.
        const std::vector<Acierto>& semanas = resumen_.series.at(serie.intervalo).semanas;
        for (std::size_t w = 0; w < semanas.size(); ++w) {
            const float x = kAnchoEtiqueta + static_cast<float>(w) * paso + (paso - kAnchoCarril) / 2;
            Caja(acceso::Campo(plantillaCarril, "plantillaCarril"), x, y, kAnchoCarril, kAltoBarra);
            if (semanas[w].total > 0) {
                // y grows downwards, so a bar that stands on the track's floor starts at the
                // track's top plus what is missing. A proportion of 0.75 gives a height of 75,
                // starting 25 down.
                const float alto = kAltoBarra * static_cast<float>(semanas[w].Proporcion());
                Caja(acceso::Campo(plantillaBarra, "plantillaBarra"), x, y + kAltoBarra - alto, kAnchoCarril, alto);
            }
            // Moved back to the start of the week's share and given its full width, wider than the
            // track. A week without questions shows an empty track and a dash.
            Texto(etiqueta, Porcentaje(semanas[w]), x - (paso - kAnchoCarril) / 2, y + kAltoBarra, paso, kAltoTexto);
        }
        y += kAltoFilaSerie;
    }
    return y;
}

float ProgresoHistorial_UI::Actividad(float y) {
    const std::vector<ActividadDia>& dias = resumen_.dias;
    const plat::UiNode& etiqueta = acceso::Campo(plantillaTexto, "plantillaTexto");
    const float paso = ancho / kDias;
    // One chart per measure: the count over each bar, the day of the month under it.
    for (const int titulo : {texto::kProgresoExamenesDia, texto::kProgresoMinutosDia}) {
        y = Titulo(y, titulo);
        const bool examenes = titulo == texto::kProgresoExamenesDia;
        // Starts at 1 so that a stretch of days with nothing done doesn't divide by zero below.
        int maximo = 1;
        for (const ActividadDia& d : dias) {
            maximo = std::max(maximo, examenes ? d.examenes : d.Minutos());
        }
        for (std::size_t i = 0; i < dias.size(); ++i) {
            const int valor = examenes ? dias[i].examenes : dias[i].Minutos();
            const float x = static_cast<float>(i) * paso;
            const float barraX = x + (paso - kAnchoBarraDia) / 2;
            // One text line is kept free above the tallest bar. A day equal to the maximum has
            // height 120, so its count starts exactly at y, just under the heading.
            const float base = y + kAltoTexto + kAltoBarraDia;
            Caja(acceso::Campo(plantillaCarril, "plantillaCarril"), barraX, base - 2, kAnchoBarraDia, 2);
            // Scaled to the busiest day of this chart alone: with a maximum of 4, a day with 3
            // gets 120 * 3 / 4 = 90.
            const float alto = kAltoBarraDia * static_cast<float>(valor) / static_cast<float>(maximo);
            if (valor > 0) {
                Caja(acceso::Campo(plantillaBarra, "plantillaBarra"), barraX, base - alto, kAnchoBarraDia, alto);
                Texto(etiqueta, std::to_string(valor), x, base - alto - kAltoTexto, paso, kAltoTexto);
            }
            // dia counts whole days, so it is turned back into ticks to get the day of the month.
            const FechaLocal fecha = FechaLocal::DeTicks(dias[i].dia * FechaLocal::kTicksPorDia);
            Texto(etiqueta, std::to_string(fecha.dia), x, base + 4, paso, kAltoTexto);
        }
        y += kAltoTexto + kAltoBarraDia + kAltoTexto + 8;
    }
    return y;
}

// Keeps the first kConfusiones in the order the summary gives them; nothing is sorted here.
float ProgresoHistorial_UI::Confusiones(float y) {
    y = Titulo(y, texto::kProgresoConfusiones);
    AAUtil& util = acceso::Herramienta();
    const plat::UiNode& etiqueta = acceso::Campo(plantillaTexto, "plantillaTexto");
    std::vector<Confusion> confusiones = resumen_.confusiones;
    if (confusiones.size() > kConfusiones) {
        confusiones.resize(kConfusiones);
    }
    if (confusiones.empty()) {
        Texto(etiqueta, util.DevolverTextoI(texto::kProgresoSinConfusiones), 0, y, ancho, kAltoTexto);
        return y + kAltoTexto;
    }
    int k = 0;
    for (const Confusion& c : confusiones) {
        // "You hear m6 ↑ as P5 ↑ · 4 times"
        const std::string linea = util.DevolverTextoI(texto::kConfusionOyes) + " " + c.preguntado.id + " " +
                                  util.DevolverTextoI(texto::kConfusionComo) + " " + c.respondido.id + " \u00b7 " +
                                  std::to_string(c.veces) + " " +
                                  util.DevolverTextoI(c.veces == 1 ? texto::kConfusionVez : texto::kConfusionVeces);
        // The row takes the button's height, 144, and the text is centred in it, (144 - 52) / 2 =
        // 46 down. Rows without a button keep the same height.
        const float alto = std::max(kAltoTexto, kAltoBoton);
        Texto(etiqueta, linea, 0, y + (alto - kAltoTexto) / 2, ancho - kAnchoComparar - 16, kAltoTexto);
        // Both from one first note, in turn: the difference is what the ear learns.
        const std::int32_t n = acceso::Registro().IntervalosResultados.Count();
        // A pair with an interval outside the catalogue keeps its line but gets no button, since
        // Comparar looks both up there. The number in the button's name therefore counts buttons,
        // not lines.
        if (c.preguntado.indice >= 0 && c.preguntado.indice < n && c.respondido.indice >= 0 &&
            c.respondido.indice < n) {
            plat::UiNode& comparar =
                Boton("Button-Comparar-" + std::to_string(++k), util.DevolverTextoI(texto::kComparar),
                      ancho - kAnchoComparar, y, kAnchoComparar);
            comparar.Add<plat::Accessible>().name =
                util.DevolverTextoI(texto::kComparar) + " " + c.preguntado.id + ", " + c.respondido.id;
            const std::int32_t a = c.preguntado.indice;
            const std::int32_t b = c.respondido.indice;
            // The indexes are captured by value because the list they come from ends with this
            // method.
            comparar.Get<plat::Button>().onClick.Add([this, a, b] {
                // Ends a comparison still playing, so a second tap starts over instead of sounding
                // on top of the first.
                StopAllRoutines();
                StartRoutine(Comparar(a, b));
            });
        }
        y += alto + 8;
    }
    return y;
}

// Gathers the catalogue's labels and the switched-on intervals, lets Sugerir choose, then draws
// the sentence and, where there is something to do, one button.
float ProgresoHistorial_UI::QueSigue(float y) {
    y = Titulo(y, texto::kSugerenciaTitulo);
    AAUtil& util = acceso::Herramienta();
    const plat::UiNode& etiqueta = acceso::Campo(plantillaTexto, "plantillaTexto");
    const IntervalosEntrenamiento& registro = acceso::Registro();
    std::vector<std::string> ids;
    std::vector<std::int32_t> activos;
    for (std::int32_t i = 0; i < registro.IntervalosResultados.Count(); ++i) {
        // One label per catalogue interval, pushed in order, so an interval's number is also its
        // place in ids.
        ids.push_back(acceso::IdDeIntervalo(i));
        if (registro.IntervalosResultados[i].Activo) {
            activos.push_back(i);
        }
    }
    std::vector<Acierto> aciertos = resumen_.porIntervalo;
    const auto fuera = [&ids](std::int32_t i) { return i < 0 || i >= static_cast<std::int32_t>(ids.size()); };
    // Results for intervals the catalogue lacks are taken out before Sugerir, because its
    // suggestions are used as indexes into ids.
    std::erase_if(aciertos, [&fuera](const Acierto& a) { return fuera(a.intervalo); });
    std::vector<Confusion> confusiones = resumen_.confusiones;
    std::erase_if(confusiones, [&fuera](const Confusion& c) { return fuera(c.respondido.indice); });
    const Sugerencia sugerencia = Sugerir(aciertos, confusiones, resumen_.recientes, activos, ids);

    std::string lista;
    for (const std::int32_t i : sugerencia.intervalos) {
        // The first label brings the space that parts it from the sentence: two intervals give "
        // M3, P5".
        lista += (lista.empty() ? " " : ", ") + ids[static_cast<std::size_t>(i)];
    }
    switch (sugerencia.tipo) {
        case Sugerencia::Tipo::Practicar: {
            Texto(etiqueta, util.DevolverTextoI(texto::kSugerenciaPracticar) + lista, 0, y, ancho, kAltoTexto)
                .SetName("Texto-Sugerencia");
            y += kAltoTexto + 16;
            plat::UiNode& boton = Boton("Button-Sugerencia", util.DevolverTextoI(texto::kSugerenciaBoton),
                                        (ancho - kAnchoSugerencia) / 2, y, kAnchoSugerencia);
            std::vector<std::int32_t> intervalos = sugerencia.intervalos;
            boton.Get<plat::Button>().onClick.Add([this, intervalos] {
                // Left before the panel opens, because the drill takes the request as it opens.
                // The list is a copy held by the button, so it can be tapped again.
                PeticionPractica::Pedir(intervalos);
                if (abrirPractica) {
                    abrirPractica();
                }
            });
            return y + kAltoBoton;
        }
        case Sugerencia::Tipo::Anadir: {
            Texto(etiqueta, util.DevolverTextoI(texto::kSugerenciaAnadir) + lista, 0, y, ancho, kAltoTexto)
                .SetName("Texto-Sugerencia");
            // With nothing to add the text stands alone; front() below needs at least one
            // interval.
            if (sugerencia.intervalos.empty()) {
                return y + kAltoTexto;
            }
            // One tap: the custom panel opens with it switched on, as its grid would,
            // beside the others; the student saves there, as after "Practise what you miss".
            y += kAltoTexto + 16;
            // The sentence lists every suggested interval, but the button switches on just the
            // first.
            const std::int32_t nuevo = sugerencia.intervalos.front();
            const std::string rotulo = util.DevolverTextoI(texto::kSugerenciaAnadirBoton);
            plat::UiNode& boton = Boton("Button-Anadir", rotulo, (ancho - kAnchoSugerencia) / 2, y, kAnchoSugerencia);
            boton.Add<plat::Accessible>().name = rotulo + " " + ids[static_cast<std::size_t>(nuevo)];
            boton.Get<plat::Button>().onClick.Add([this, nuevo] {
                PeticionActivar::Pedir(nuevo);
                if (abrirPersonalizar) {
                    abrirPersonalizar();
                }
            });
            return y + kAltoBoton;
        }
        case Sugerencia::Tipo::Seguir:
            break;
    }
    // Reached only when the suggestion is to carry on; the other two cases have returned by now.
    Texto(etiqueta, util.DevolverTextoI(texto::kSugerenciaSeguir), 0, y, ancho, kAltoTexto).SetName("Texto-Sugerencia");
    return y + kAltoTexto;
}

// The template's first child must carry the text label. The height is fixed, so callers give only
// the width.
plat::UiNode& ProgresoHistorial_UI::Boton(const std::string& nombre, const std::string& texto, float x, float y,
                                          float w) {
    plat::UiNode& boton = Caja(acceso::Campo(plantillaBoton, "plantillaBoton"), x, y, w, kAltoBoton);
    boton.SetName(nombre);
    boton.Child(0).Get<plat::TextLabel>().text = texto;
    return boton;
}

// Notes are found by child name, the MIDI number in decimal: 60 looks for "60". A missing one
// throws with the path and the number instead of staying silent.
void ProgresoHistorial_UI::Nota(std::int32_t midi) const {
    const plat::UiNode* nota = acceso::Campo(notas, "notas").FindChild(std::to_string(midi));
    if (nota == nullptr) {
        throw plat::MissingError(notas->Path() + ": no note " + std::to_string(midi));
    }
    nota->Get<plat::AudioPlayer>().Play();
}

// A routine that plays the asked interval and then the answered one, three times over, from the
// same first note. It picks that note first so that no note of either interval leaves the playable
// range.
plat::Routine ProgresoHistorial_UI::Comparar(std::int32_t preguntado, std::int32_t respondido) {
    const Intervalo& a = acceso::IntervaloDelCatalogo(preguntado);
    const Intervalo& b = acceso::IntervaloDelCatalogo(respondido);
    const auto baja = [](const Intervalo& i) { return acceso::TieneOrden(i, acceso::kDescendente); };
    const auto segunda = [&baja](const Intervalo& i, std::int32_t primera) {
        return baja(i) ? primera - i.Distancia : primera + i.Distancia;
    };
    // One first note both intervals fit on: middle C, an octave higher when one falls.
    std::int32_t primera = std::clamp(baja(a) || baja(b) ? 72 : 60, AAValores::midiMinimo, AAValores::midiMaximo);
    // The highest and lowest notes of both intervals decide the shift. From 72, 7 semitones up and
    // 3 down reach 79 and 69; if the top were 2 over midiMaximo, all would start from 70. Only one
    // side is corrected, so both intervals must fit in the range together.
    const std::int32_t arriba = std::max({primera, segunda(a, primera), segunda(b, primera)});
    const std::int32_t abajo = std::min({primera, segunda(a, primera), segunda(b, primera)});
    if (arriba > AAValores::midiMaximo) {
        primera -= arriba - AAValores::midiMaximo;
    } else if (abajo < AAValores::midiMinimo) {
        primera += AAValores::midiMinimo - abajo;
    }
    // A Tiempo of 5 gives half a second between the notes; 0 still gives a tenth, so the notes of
    // a melodic interval never fall together.
    const float pausa = std::max(static_cast<float>(acceso::Registro().Tiempo) * 0.1F, 0.1F);
    for (int vez = 0; vez < kVecesComparar; ++vez) {
        for (const Intervalo* i : {&a, &b}) {
            // A harmonic interval has no gap, so its second note starts without a wait. The
            // closing wait includes the gap: 0.9 + 0.5 = 1.4 seconds for a melodic one with a gap
            // of 0.5, and 0.9 for a harmonic one.
            const float gap = acceso::TieneOrden(*i, acceso::kArmonico) ? 0.0F : pausa;
            Nota(primera);
            if (gap > 0) {
                co_await plat::WaitSeconds{gap};
            }
            Nota(segunda(*i, primera));
            co_await plat::WaitSeconds{kTrasIntervalo + gap};
        }
    }
}

// Every piece of the page is made here, placed by its top left corner with y growing downwards.
// The anchors are reset so that the template's own layout doesn't shift it, and the clone is
// switched on in case the template is kept off.
plat::UiNode& ProgresoHistorial_UI::Caja(const plat::UiNode& plantilla, float x, float y, float w, float h) {
    plat::UiNode& caja = plantilla.CloneInto(Node());
    caja.rect.anchorMin = {0, 0};
    caja.rect.anchorMax = {0, 0};
    caja.rect.pivot = {0, 0};
    caja.rect.anchoredPosition = {x, y};
    caja.rect.sizeDelta = {w, h};
    caja.SetActive(true);
    return caja;
}

// The template must carry a TextLabel. The label is returned so that a caller can name it, as the
// suggestion does.
plat::UiNode& ProgresoHistorial_UI::Texto(const plat::UiNode& plantilla, const std::string& texto, float x, float y,
                                          float w, float h) {
    plat::UiNode& label = Caja(plantilla, x, y, w, h);
    label.Get<plat::TextLabel>().text = texto;
    return label;
}

}  // namespace historial
