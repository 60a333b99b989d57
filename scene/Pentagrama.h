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
    // The fixed label that says what the example shows, or -1 for none.
    int pie = -1;
    // What its play control sounds: each step's MIDI numbers, lowest first.
    std::vector<std::vector<std::int32_t>> pasos;
    // Staff positions from C6 down; more reach further below with ledger lines.
    int posiciones = 21;
};

// The staff's metrics, in screen units of the 1080x1920 reference, sized to read
// on a phone: a staff spans the page between its margins. The upper note of a
// second stands the fewest pen steps to the right that clear the lower note.
struct MedidasPentagrama {
    static constexpr float kEspacio = 28;
    // From the clef's top, 1.65 spaces over the top line, to its foot 1.55 under the bottom line.
    static constexpr float kAlto = 7.2F * kEspacio;
    static constexpr float kCabezaAncho = 50;
    static constexpr float kApartadoSegunda = 2 * 32.5F;
    static constexpr int kPosiciones = 21;
    // The clef's right edge and a little air, and the room the final bar line takes.
    static constexpr float kFinClave = 3.2F * kEspacio;
    static constexpr float kFinPauta = 0.5F * kEspacio;
    // A caption over each staff, and the least room between one staff and the next caption.
    static constexpr float kPieAlto = 38;
    static constexpr float kPieTamano = 30;
    static constexpr float kSeparacion = 16;
    // Caption and staff.
    static constexpr float kBloque = kPieAlto + kAlto;
    // Under the last staff: an accidental of middle C reaches below the clef's foot.
    static constexpr float kBajo = 0.75F * kEspacio;
};

// The name of staff position p (0 the highest): the MIDI numbers of its letter
// natural, sharp and flat, two digits each. Position 14 is middle C.
std::string NombreDePosicion(int p);

// A treble-clef staff under parent that draws the example when it first shows.
// Its "Marco" holds "Pauta" (lines, clef, bar lines), the inactive "Plantillas" of
// the note and the ledger line, and "Posiciones": one child per staff position,
// carrying CargarEjemploX.
plat::UiNode& BuildPentagrama(plat::UiNode& parent, const std::string& name, const PentagramaEjemplo& ejemplo);

// The height the staves of theory page `pagina` take with their captions, 0 for none.
float AltoPentagramasDePagina(int pagina);

// The staves of theory page `pagina` in its staff area, one under the other from
// its top, each under its caption. Each staff is named
// "Pentagrama-" and its example's id, its caption "Pie-" and the id. A staff with
// steps to sound gets a play control "Button-OirEjemplo" over it and its caption,
// its sign at the caption's right end, wired to `reproductor`.
void BuildPentagramasDePagina(SceneContext& ctx, plat::UiNode& area, int pagina, plat::UiNode* reproductor = nullptr);

// Every theory page's staves, in the staff areas registered as "Pentagrama-1" to
// "Pentagrama-13", and the player of their examples "Rutinas-Ejemplos" (needs "Notas").
void BuildPentagramasTeoria(SceneContext& ctx);

}  // namespace scene
