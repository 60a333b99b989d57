#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/UiNode.h"
#include "scene/SceneContext.h"

namespace scene {

// How one staff shows one example of the catalogue: the example's position in
// the catalogue, where the pen starts, the x of the bar lines between its bars
// and the staff's width, all in screen units from the staff's left end.
struct PentagramaEjemplo {
    std::int32_t ejemplo = 0;
    float posInicialEnX = 0;
    std::vector<float> barras;
    float ancho = 0;
    // Natural signs on natural notes, for examples that cancel an accidental in the same bar.
    bool becuadros = false;
};

// The staff's metrics, in screen units of the 1080x1920 reference: two staves
// and a gap fill a theory page's staff area. A whole note is as wide as one step
// of the pen, so the upper note of a second stands one step to the right.
struct MedidasPentagrama {
    static constexpr float kEspacio = 20;
    // From the clef's top, 1.65 spaces over the top line, to its foot 1.55 under the bottom line.
    static constexpr float kAlto = 7.2F * kEspacio;
    static constexpr float kSeparacion = 12;
    // One step of the pen, so the two notes of a second just touch.
    static constexpr float kCabezaAncho = 32.5F;
    static constexpr int kPosiciones = 21;
};

// The name of staff position p (0 the highest): the MIDI numbers of its letter
// natural, sharp and flat, two digits each. Position 14 is middle C.
std::string NombreDePosicion(int p);

// A treble-clef staff under parent that draws the example when it first shows.
// Its "Marco" holds "Pauta" (lines, clef, bar lines), the inactive "Plantillas" of
// the note and the ledger line, and "Posiciones": one child per staff position,
// carrying CargarEjemploX.
plat::UiNode& BuildPentagrama(plat::UiNode& parent, const std::string& name, const PentagramaEjemplo& ejemplo);

// The staves of theory page `pagina` in its staff area, one under the other from
// the area's top left, each named "Pentagrama-" and its example's id.
void BuildPentagramasDePagina(plat::UiNode& area, int pagina);

// Every theory page's staves, in the staff areas registered as "Pentagrama-1" to "Pentagrama-13".
void BuildPentagramasTeoria(SceneContext& ctx);

}  // namespace scene
