// Results views: the totals over the levels, the list of intervals and the grid of counts.
#include "results/AAUtilResultados.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/Acceso.h"
#include "platform/UiNode.h"

namespace {

// Counters come from a file that may hold anything: the sum is taken wide and
// held at the ends of the 32-bit range instead of wrapping.
std::int32_t Saturar(std::int64_t suma) {
    constexpr std::int64_t maximo = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t minimo = std::numeric_limits<std::int32_t>::min();
    // One past the largest value, 2147483648, comes back as 2147483647.
    return static_cast<std::int32_t>(suma > maximo ? maximo : (suma < minimo ? minimo : suma));
}

// campo picks the counter to add from each level. The sum is clamped once, at the end, so a
// negative counter can still bring it back into range: the maximum, 5 and -10 give the maximum
// less 5, where clamping at each step would give the maximum less 10.
template <class Campo>
std::int32_t SumaNiveles(Campo campo) {
    std::int64_t suma = 0;
    for (const NivelResultado& nivel : acceso::Registro().NivelesResultados) {
        suma += campo(nivel);
    }
    return Saturar(suma);
}

// One row of the interval list: an empty row gets its three texts cloned and is
// shown; a filled one only has its texts brought up to date.
void CargarFila(AAUtilResultados& util, std::int32_t i, plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                plat::UiNode& textResultadoMal, plat::UiNode& fila) {
    // Having no children is what marks a row as empty. This is noted before cloning, which changes
    // the count, because the last step needs it too.
    const bool vacia = fila.ChildCount() == 0;
    if (vacia) {
        // The clones go in as interval id, Bien, Mal: the order that Child(0) to Child(2) below
        // rely on.
        util.ClonarTextoResultadACTIVO_UI(textIdIntervalo, textResultadoBien, textResultadoMal, fila);
    }
    util.CargarTextoResultadoIDINTERVALO_UI(i, fila.Child(0));
    util.CargarTextoResultadoBIEN_UI(i, fila.Child(1));
    util.CargarTextoResultadoMAL_UI(i, fila.Child(2));
    if (vacia) {
        fila.SetActive(true);
    }
}

}  // namespace

// Adds EjerciciosBien over the levels, not the intervals; with no levels the total is 0.
std::int32_t AAUtilResultados::DevolverTotalEjerciciosBien() {
    return SumaNiveles([](const NivelResultado& n) { return n.EjerciciosBien; });
}

std::int32_t AAUtilResultados::DevolverTotalEjerciciosMal() {
    return SumaNiveles([](const NivelResultado& n) { return n.EjerciciosMal; });
}

// Can be run again on the same padre to redraw it: filled rows are updated in place, and a row
// whose interval has become Activo again gets new texts.
void AAUtilResultados::CargarResultadosACTIVOSIntervalos_UI(plat::UiNode& textIdIntervalo,
                                                            plat::UiNode& textResultadoBien,
                                                            plat::UiNode& textResultadoMal, plat::UiNode& padre) {
    const std::int32_t n = acceso::Registro().IntervalosResultados.Count();
    for (std::int32_t i = 0; i < n; ++i) {
        // Rows sit one place on from their interval: interval 0 is drawn in child 1, and child 0
        // of padre is left alone.
        plat::UiNode& fila = acceso::HijoEn(padre, i + 1);
        if (acceso::Registro().IntervalosResultados[i].Activo) {
            CargarFila(*this, i, textIdIntervalo, textResultadoBien, textResultadoMal, fila);
        } else {
            // Destroyed at once, so the row counts as empty for the next redraw.
            fila.DestroyChildren();
            // The hidden row stays in padre, so the other rows keep their positions and i + 1
            // still finds them.
            fila.SetActive(false);
        }
    }
}

// Fills a row for every interval whether or not it is Activo, and never empties or hides one. It
// uses the same child i + 1 layout as the list of active intervals.
void AAUtilResultados::CargarResultadosTODOSIntervalos_UI(plat::UiNode& textIdIntervalo,
                                                          plat::UiNode& textResultadoBien,
                                                          plat::UiNode& textResultadoMal, plat::UiNode& padre) {
    const std::int32_t n = acceso::Registro().IntervalosResultados.Count();
    for (std::int32_t i = 0; i < n; ++i) {
        CargarFila(*this, i, textIdIntervalo, textResultadoBien, textResultadoMal, acceso::HijoEn(padre, i + 1));
    }
}

// Does not look at what hijoI already holds, so CargarFila calls it only for a row without
// children. The templates are only read; it is the copies that are made active.
void AAUtilResultados::ClonarTextoResultadACTIVO_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                                    plat::UiNode& textResultadoMal, plat::UiNode& hijoI) {
    for (const plat::UiNode* plantilla : {&textIdIntervalo, &textResultadoBien, &textResultadoMal}) {
        plantilla->CloneInto(hijoI).SetActive(true);
    }
}

// Shows the id that acceso::IdDeIntervalo gives for the index, not the index itself.
void AAUtilResultados::CargarTextoResultadoIDINTERVALO_UI(std::int32_t indiceIntervalo, plat::UiNode& textIdIntervalo) {
    CambiarTextoATexto_UI(textIdIntervalo, acceso::IdDeIntervalo(indiceIntervalo));
}

void AAUtilResultados::CargarTextoResultadoBIEN_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado) {
    CambiarTextoATexto_UI(textResultado,
                          std::to_string(acceso::Registro().IntervalosResultados[indiceIntervalo].EjerciciosBien));
}

void AAUtilResultados::CargarTextoResultadoMAL_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado) {
    CambiarTextoATexto_UI(textResultado,
                          std::to_string(acceso::Registro().IntervalosResultados[indiceIntervalo].EjerciciosMal));
}

// Prepares the grid: it has to run before CargarResultadosTODOSPorIntervalos_UI, which writes into
// the first child of each cell. It does not check whether a cell already has a text.
void AAUtilResultados::CargarTextoResultadoTODOS_UI(plat::UiNode& textResultados, plat::UiNode& padre) {
    acceso::ParaCadaCelda(padre, [&](plat::UiNode& celda) { textResultados.CloneInto(celda).SetActive(true); });
}

void AAUtilResultados::CargarResultadosTODOSPorIntervalos_UI(plat::UiNode& padre) {
    acceso::ParaCadaCelda(padre, [&](plat::UiNode& celda) {
        // The interval comes from the cell's name, not from its position in the grid, so the names
        // must yield valid indices into IntervalosResultados.
        const std::int32_t k = acceso::IndiceDeNombre(celda);
        CargarTextoResultado_UI(k, acceso::HijoEn(celda, 0).Get<plat::TextLabel>());
    });
}

// Puts both counts into one label: 12 EjerciciosBien and 3 EjerciciosMal read "12 - 3". The list
// rows show them in separate texts instead.
void AAUtilResultados::CargarTextoResultado_UI(std::int32_t indiceIntervalo, plat::TextLabel& textResultado) {
    const IntervaloResultado& r = acceso::Registro().IntervalosResultados[indiceIntervalo];
    textResultado.text = std::to_string(r.EjerciciosBien) + " - " + std::to_string(r.EjerciciosMal);
}
