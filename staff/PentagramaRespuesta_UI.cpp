/*
 * Writes one or two intervals on a staff and lights their heads as they sound. Mostrar spells the
 * notes, shifts them by octaves into range, lays them out as steps, stores them as a catalogue
 * example and has the shared staff tool draw it; then it collects the drawn heads into cabezas_.
 * Sonar finds the step of a played note through pasoDeNota_ and recolours its heads, and a routine
 * turns them back to ink. Both tables are empty until Mostrar has run, and Sonar ignores notes
 * they do not hold.
 */
#include "staff/PentagramaRespuesta_UI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "staff/AAUtilPentagrama.h"
#include "staff/ApartarAlteracionDeSegunda.h"
#include "staff/DeletreoIntervalo.h"

namespace {

// Two intervals share the staff: each takes half of it, two slots for its two steps.
constexpr int kRanuras = 4;
// The middle line (B4), where the notes read best; three ledger lines below middle C
// and two above the staff still read at a glance.
constexpr std::int32_t kLineaCentral = 8;
// Position 18 is F3, four letters below middle C at 14.
constexpr std::int32_t kPosicionMasBajaComoda = 18;
constexpr std::int32_t kPosicionesOctava = 7;
constexpr std::int32_t kSemitonosOctava = 12;
constexpr int kOctavasMaximas = 3;

// A step of the drawing: its notes (lowest first) and the x of its middle.
struct Paso {
    std::vector<NotaEscrita> notas;
    float x = 0;
};

// Reads the name as a run of two-digit MIDI numbers: "6465" holds 64 and 65. An odd last digit is
// ignored.
bool EnPosicion(const std::string& nombre, std::int32_t midi) {
    for (std::size_t i = 0; i + 1 < nombre.size(); i += 2) {
        if ((nombre[i] - '0') * 10 + (nombre[i + 1] - '0') == midi) {
            return true;
        }
    }
    return false;
}

// The staff's reading of a note: the highest position whose name holds its number,
// or the next one down.
bool PrimerOcurrencia(const plat::UiNode& posiciones, const NotaEscrita& nota) {
    // The scan ends at the first position listing the number, so the result is true just when the
    // note is spelt there; for the same pitch spelt one position lower it is false.
    for (std::size_t p = 0; p < posiciones.ChildCount(); ++p) {
        if (EnPosicion(posiciones.Child(p).Name(), nota.midi)) {
            return static_cast<std::int32_t>(p) == nota.posicion;
        }
    }
    return false;
}

// The octaves to write the notes higher (or lower) so they sit on the staff: the
// fewest that bring them into the comfortable range, else the ones that centre them.
std::int32_t Octavas(std::int32_t arriba, std::int32_t abajo, std::int32_t posiciones) {
    // Shifts are tried as 0, 1, -1, 2, -2 and so on, so the smallest wins. An octave up takes 7
    // off a position: notes at 17 and 20 fail with 0, as 20 is past 18, and fit with 1 at 10 and
    // 13.
    for (std::int32_t d = 0; d <= kOctavasMaximas; ++d) {
        for (const std::int32_t k : {d, -d}) {
            if (arriba - kPosicionesOctava * k >= 0 && abajo - kPosicionesOctava * k <= kPosicionMasBajaComoda) {
                return k;
            }
        }
    }
    std::int32_t mejor = 0;
    float lejos = std::numeric_limits<float>::max();
    // Reached by wide spans. Here the notes need only fit on the positions that exist; the shift
    // whose midpoint lies nearest the middle line wins, and 0 is returned if none fits.
    for (std::int32_t k = -kOctavasMaximas; k <= kOctavasMaximas; ++k) {
        const std::int32_t a = arriba - kPosicionesOctava * k;
        const std::int32_t b = abajo - kPosicionesOctava * k;
        if (a < 0 || b >= posiciones) {
            continue;
        }
        const float d = std::abs(static_cast<float>(a + b) / 2 - kLineaCentral);
        if (d < lejos) {
            lejos = d;
            mejor = k;
        }
    }
    return mejor;
}

// The sign points back to the sounding pitch, so notes written one octave higher get 8vb.
const char* SignoOctava(std::int32_t octavas) {
    switch (octavas) {
        case 1:
            return "8vb";
        case 2:
            return "15mb";
        case -1:
            return "8va";
        case -2:
            return "15ma";
        default:
            return "";
    }
}

}  // namespace

std::int32_t PentagramaRespuesta_UI::Ejemplo() {
    // A staff of its own in the example catalogue and a pen, so the theory staves'
    // drawing operations write these notes too; made once, refilled for each tile.
    if (ejemplo_ < 0) {
        // Without a loaded catalogue ejemplo_ stays -1, so the next call tries again.
        if (!AAValores::ejemploColeccion || !AAValores::ejemploColeccion->Ejemplos) {
            return -1;
        }
        auto& ejemplos = *AAValores::ejemploColeccion->Ejemplos;
        ::Ejemplo propio;
        // The id is one more than the index: added to 40 examples, this one has id 41 and index
        // 40.
        propio.IdEjemplo = static_cast<std::int32_t>(ejemplos.size()) + 1;
        propio.Descripcion = "Respuesta";
        propio.Notas.emplace();
        ejemplos.push_back(propio);
        // The pens must cover the new index as well; existing ones keep their x and the new one
        // starts at 0.
        AAValores::ultimasPosicionesEnX.resize(ejemplos.size(), 0.0F);
        ejemplo_ = static_cast<std::int32_t>(ejemplos.size()) - 1;
    }
    return ejemplo_;
}

void PentagramaRespuesta_UI::Borrar() {
    // Goes first: a pending ApagarLuego would otherwise reach for heads that are destroyed below.
    StopAllRoutines();
    plat::UiNode& pos = acceso::Campo(posiciones, "posiciones");
    for (std::size_t p = 0; p < pos.ChildCount(); ++p) {
        pos.Child(p).DestroyChildren();
    }
    cabezas_.clear();
    pasoDeNota_.clear();
    AAUtil& util = acceso::Herramienta();
    for (plat::UiNode* label : {octava, nombreIzquierda, nombreDerecha}) {
        util.CambiarTextoATexto_UI(acceso::Campo(label, "label"), "");
    }
}

void PentagramaRespuesta_UI::Mostrar(const std::vector<Intervalo>& intervalos) {
    Borrar();
    std::vector<DeletreoIntervalo::Intervalo> aEscribir;
    aEscribir.reserve(intervalos.size());
    for (const Intervalo& i : intervalos) {
        aEscribir.push_back({acceso::IntervaloDelCatalogo(i.indice).Grado, i.primera, i.segunda});
    }
    auto escritas = DeletreoIntervalo::Escribir(aEscribir);
    const std::int32_t ejemplo = Ejemplo();
    // An empty request ends here as well, since it has no spelling.
    if (escritas.empty() || ejemplo < 0) {
        Node().SetActive(false);
        return;
    }
    plat::UiNode& pos = acceso::Campo(posiciones, "posiciones");

    // Position 0 is the highest, so the top note has the smallest number and the bottom note the
    // largest.
    std::int32_t arriba = std::numeric_limits<std::int32_t>::max();
    std::int32_t abajo = std::numeric_limits<std::int32_t>::min();
    for (const auto& [a, b] : escritas) {
        arriba = std::min({arriba, a.posicion, b.posicion});
        abajo = std::max({abajo, a.posicion, b.posicion});
    }
    octavas_ = Octavas(arriba, abajo, static_cast<std::int32_t>(pos.ChildCount()));
    for (auto& [a, b] : escritas) {
        for (NotaEscrita* n : {&a, &b}) {
            // Both fields move together, 12 semitones for 7 positions, so the number still matches
            // the names of the positions it lands on.
            n->midi += kSemitonosOctava * octavas_;
            n->posicion -= kPosicionesOctava * octavas_;
        }
    }

    // The steps: a melodic interval two, one after the other; a harmonic one a chord.
    const float paso = AAValores::deplazamientoDeNotaEnX;
    const float sitio = ancho - finClave - finPauta;
    // Slots are cut down to whole pen steps, and what is left over is split between both sides.
    // With 300 of room starting at x 80 and a step of 8, 75 per slot becomes 72, and the first
    // slot starts at 80 + 12 / 2 = 86.
    const float ranura = std::floor(sitio / kRanuras / paso) * paso;
    const float primera = finClave + (sitio - ranura * kRanuras) / 2;
    const bool dos = escritas.size() > 1;
    std::vector<Paso> pasos;
    for (std::size_t i = 0; i < escritas.size() && i < 2; ++i) {
        const auto& [a, b] = escritas[i];
        // Two intervals start at slots 0 and 2; a single one takes the middle slots, 1 and 2.
        const float desde = primera + ranura * static_cast<float>(dos ? 2 * i : 1);
        if (acceso::TieneOrden(acceso::IntervaloDelCatalogo(intervalos[i].indice), acceso::kArmonico)) {
            // Both notes of a chord point to the same step. The index is taken before the step is
            // added, so it equals the current size.
            pasoDeNota_.insert(pasoDeNota_.end(), 2, pasos.size());
            Paso acorde{{a, b}, desde + ranura};
            // The larger position is the lower note, and Paso wants the lowest first.
            std::sort(acorde.notas.begin(), acorde.notas.end(),
                      [](const NotaEscrita& x, const NotaEscrita& y) { return x.posicion > y.posicion; });
            pasos.push_back(acorde);
        } else {
            pasoDeNota_.push_back(pasos.size());
            pasos.push_back({{a}, desde + ranura / 2});
            pasoDeNota_.push_back(pasos.size());
            pasos.push_back({{b}, desde + 3 * ranura / 2});
        }
    }

    // The catalogue's form: notes, and pen steps between them.
    const std::int32_t segunda = static_cast<std::int32_t>(std::ceil(redonda->rect.sizeDelta.x / paso - 0.01F));
    std::vector<Nota> notas;
    auto esSegunda = [](const Paso& p) {
        return p.notas.size() == 2 && p.notas[0].posicion - p.notas[1].posicion == 1;
    };
    // A second is two heads wide, so it starts half the offset between them further left to stay
    // centred on its step.
    const float inicio = pasos.front().x - (esSegunda(pasos.front()) ? paso * static_cast<float>(segunda) / 2 : 0);
    std::int32_t avance = 0;
    for (const Paso& p : pasos) {
        const float x = p.x - (esSegunda(p) ? paso * static_cast<float>(segunda) / 2 : 0);
        // avance counts the pen steps written since inicio, so this is how many are still missing.
        // With a step of 8, notes 72 and 144 from inicio take 9 steps and then 9 more. A negative
        // result adds none.
        const auto marcas = static_cast<std::int32_t>(std::lround((x - inicio) / paso)) - avance;
        notas.insert(notas.end(), static_cast<std::size_t>(std::max(marcas, 0)), Nota{-1, false});
        avance += std::max(marcas, 0);
        for (std::size_t k = 0; k < p.notas.size(); ++k) {
            if (k > 0 && p.notas[k - 1].posicion - p.notas[k].posicion == 1) {
                // The upper note moves right by the head's width in whole steps, rounded up as in
                // ApartarAlteracionDeSegunda, which finds the pair by that distance: width 30 with
                // a step of 8 gives 4.
                notas.insert(notas.end(), static_cast<std::size_t>(segunda), Nota{-1, false});
                avance += segunda;
            }
            notas.push_back({p.notas[k].midi, PrimerOcurrencia(pos, p.notas[k])});
        }
    }
    // Replaces the notes of the previous call, so the catalogue grows by one entry at most for
    // this staff.
    AAValores::ejemploColeccion->Ejemplos->at(static_cast<std::size_t>(ejemplo)).Notas = notas;

    Node().SetActive(true);
    AAUtil& util = acceso::Herramienta();
    acceso::Herramienta<AAUtilPentagrama>().CargarEjemploX(ejemplo, pos, acceso::Campo(redonda, "redonda"),
                                                           acceso::Campo(lineaAdicional, "lineaAdicional"), inicio);
    // Must follow the drawing, since it reads the x of the new heads and moves their accidentals.
    if (auto* segundas = pos.FindScript<ApartarAlteracionDeSegunda>()) {
        segundas->Start();
    }
    acceso::Campo(barra, "barra").SetActive(dos);
    util.CambiarTextoATexto_UI(acceso::Campo(octava, "octava"), SignoOctava(octavas_));
    // A single interval stays without names, as Borrar has already blanked both labels.
    if (dos) {
        util.CambiarTextoATexto_UI(acceso::Campo(nombreIzquierda, "nombreIzquierda"),
                                   acceso::IntervaloDelCatalogo(intervalos[0].indice).IdIntervalo.value_or(""));
        util.CambiarTextoATexto_UI(acceso::Campo(nombreDerecha, "nombreDerecha"),
                                   acceso::IntervaloDelCatalogo(intervalos[1].indice).IdIntervalo.value_or(""));
    }

    // The heads as drawn, left to right and lowest first, grouped by step.
    struct Cabeza {
        float x;
        std::size_t posicion;
        plat::UiNode* nodo;
    };
    std::vector<Cabeza> todas;
    for (std::size_t p = 0; p < pos.ChildCount(); ++p) {
        for (std::size_t i = 0; i < pos.Child(p).ChildCount(); ++i) {
            plat::UiNode& hijo = pos.Child(p).Child(i);
            // Drawn notes are told from other children, such as ledger lines, by sharing the
            // template's name.
            if (hijo.Name() == redonda->Name() && hijo.ActiveSelf()) {
                todas.push_back({hijo.rect.anchoredPosition.x, p, &hijo});
            }
        }
    }
    std::sort(todas.begin(), todas.end(),
              [](const Cabeza& a, const Cabeza& b) { return a.x != b.x ? a.x < b.x : a.posicion > b.posicion; });
    // Heads are dealt out in sorted order, which works because pasos runs left to right with each
    // step's lowest note first. Every step gets an entry, even an empty one, so the indices in
    // pasoDeNota_ stay valid.
    std::size_t siguiente = 0;
    for (const Paso& p : pasos) {
        auto& estas = cabezas_.emplace_back();
        for (std::size_t k = 0; k < p.notas.size() && siguiente < todas.size(); ++k) {
            estas.push_back(todas[siguiente++].nodo);
        }
    }
}

void PentagramaRespuesta_UI::Iluminar(std::size_t paso, const plat::Color& color) const {
    for (plat::UiNode* cabeza : cabezas_.at(paso)) {
        cabeza->Get<plat::Image>().color = color;
        for (std::size_t i = 0; i < cabeza->ChildCount(); ++i) {
            // Children with an image, such as an accidental, take the colour of their note.
            if (plat::Image* signo = cabeza->Child(i).Find<plat::Image>()) {
                signo->color = color;
            }
        }
    }
}

void PentagramaRespuesta_UI::Sonar(std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= pasoDeNota_.size() || !Node().ActiveInHierarchy()) {
        return;
    }
    const std::size_t paso = pasoDeNota_[static_cast<std::size_t>(n)];
    // Repaints all steps, so the one lit before goes back to ink without waiting for its timer.
    for (std::size_t p = 0; p < cabezas_.size(); ++p) {
        Iluminar(p, p == paso ? colorSonando : colorTinta);
    }
    // The old timer has to end first, or replaying the same step would let it put the light out
    // early.
    StopAllRoutines();
    StartRoutine(ApagarLuego(paso));
}

// Runs to its end only if no other note or redraw stops it within kLuz seconds.
plat::Routine PentagramaRespuesta_UI::ApagarLuego(std::size_t paso) {
    co_await plat::WaitSeconds{kLuz};
    Iluminar(paso, colorTinta);
}
