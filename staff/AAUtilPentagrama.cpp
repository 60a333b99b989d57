/*
 * Draws a theory example on a staff whose children are its positions from top to bottom, each
 * named with the two-digit MIDI numbers of its natural, sharp and flat. CargarEjemploX takes the
 * notes in order, finds each one's position, clones the note there, switches on its accidental and
 * adds ledger lines. The horizontal pen is kept per example in AAValores and moves only at
 * separators, so notes between two separators share a column. The list of ledger positions is also
 * shared in AAValores and refilled for each note that needs it.
 */
#include "staff/AAUtilPentagrama.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AAValores.h"
#include "platform/UiNode.h"

namespace {

// One two-character field of a position name as a number; anything else than two
// decimal digits there stops the drawing of the example.
std::int32_t Campo(const std::string& notasTrio, std::size_t inicio) {
    // Also catches a name of odd length, whose last field would read past the end.
    if (inicio + 2 > notasTrio.size()) {
        throw std::invalid_argument("position name \"" + notasTrio + "\" has no two-digit field at " +
                                    std::to_string(inicio));
    }
    const char decenas = notasTrio[inicio];
    const char unidades = notasTrio[inicio + 1];
    if (decenas < '0' || decenas > '9' || unidades < '0' || unidades > '9') {
        throw std::invalid_argument("position name \"" + notasTrio + "\" has a field that is not two digits");
    }
    return (decenas - '0') * 10 + (unidades - '0');
}

// Returns a reference, so callers move the pen through it; an index out of range throws.
float& Pluma(std::int32_t posEjemplo) {
    return AAValores::ultimasPosicionesEnX.at(static_cast<std::size_t>(posEjemplo));
}

}  // namespace

void AAUtilPentagrama::CargarEjemploX(std::int32_t posEjemplo, plat::UiNode& pentagrama, const plat::UiNode& redonda,
                                      const plat::UiNode& lineaAdicional, float posInicialEnX) {
    // The pen is reset before the notes are checked, so an example without notes also leaves it at
    // the start.
    Pluma(posEjemplo) = posInicialEnX;
    const Ejemplo& ejemplo = AAValores::ejemploColeccion->Ejemplos->at(static_cast<std::size_t>(posEjemplo));
    if (!ejemplo.Notas) {
        return;
    }
    for (const Nota& nota : *ejemplo.Notas) {
        // -1 is no note but the step to the next column.
        if (nota.IdMidi == -1) {
            Pluma(posEjemplo) += AAValores::deplazamientoDeNotaEnX;
            continue;
        }
        const std::int32_t posNota = DevolverPosicionDeNotaX(nota, pentagrama);
        if (posNota == -1) {
            continue;
        }
        plat::UiNode& copia = InstanciarNotaX(posNota, pentagrama, redonda, posEjemplo);
        // The accidental comes from the name of the chosen position, not from the first match: 61
        // is the flat in "626361" but the sharp in "606159".
        ActivarAlteracionDeNotaX(nota.IdMidi, pentagrama.Child(static_cast<std::size_t>(posNota)).Name(), copia);
        if (ActivarLineasAdicionales(posNota)) {
            SeleccionarLineasAdicionalesParaActivar(posNota);
            InstanciarLineasAdicionalesDeNotaX(AAValores::posicionesAdicionales, pentagrama, posEjemplo,
                                               lineaAdicional);
        }
        // Shown last, once its accidental is set.
        copia.SetActive(true);
    }
}

std::int32_t AAUtilPentagrama::DevolverPosicionDeNotaX(const Nota& nota, const plat::UiNode& pentagrama) {
    for (std::size_t k = 0; k < pentagrama.ChildCount(); ++k) {
        if (ExisteNotaX(nota.IdMidi, pentagrama.Child(k).Name())) {
            // The second spelling is the next position down, taken without reading its name.
            const auto posicion = static_cast<std::int32_t>(k);
            return nota.PrimerOcurrencia ? posicion : posicion + 1;
        }
    }
    return -1;
}

bool AAUtilPentagrama::ExisteNotaX(std::int32_t nota, const std::string& notasTrio) {
    for (std::size_t inicio = 0; inicio < notasTrio.size(); inicio += 2) {
        if (Campo(notasTrio, inicio) == nota) {
            return true;
        }
    }
    return false;
}

// The result doubles as the child index of the accidental in the note's copy. The three fields are
// read before comparing, so a name shorter than six digits throws even when the natural matches.
std::int32_t AAUtilPentagrama::DevolverAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio) {
    const std::int32_t natural = Campo(notasTrio, 0);
    const std::int32_t sostenido = Campo(notasTrio, 2);
    const std::int32_t bemol = Campo(notasTrio, 4);
    if (nota == natural) {
        return 0;
    }
    if (nota == sostenido) {
        return 1;
    }
    if (nota == bemol) {
        return 2;
    }
    return -1;
}

void AAUtilPentagrama::ActivarAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio,
                                                plat::UiNode& instanciaNotaX) {
    const std::int32_t alteracion = DevolverAlteracionDeNotaX(nota, notasTrio);
    if (alteracion != -1) {
        instanciaNotaX.Child(static_cast<std::size_t>(alteracion)).SetActive(true);
    }
}

plat::UiNode& AAUtilPentagrama::InstanciarNotaX(std::int32_t posNota, plat::UiNode& pentagrama,
                                                const plat::UiNode& redonda, std::int32_t posEjemplo) {
    plat::UiNode& copia = redonda.CloneInto(pentagrama.Child(static_cast<std::size_t>(posNota)));
    // The copy is a child of its staff position, so y stays 0 and only the pen's x is needed.
    copia.rect.anchoredPosition = {Pluma(posEjemplo), 0};
    return copia;
}

bool AAUtilPentagrama::ActivarLineasAdicionales(std::int32_t posNota) {
    // The limits count as outside: a note exactly on one already needs that ledger line.
    return posNota <= AAValores::posLimiteArriba || posNota >= AAValores::posLimiteAbajo;
}

void AAUtilPentagrama::SeleccionarLineasAdicionalesParaActivar(std::int32_t posNota) {
    AAValores::posicionesAdicionales.clear();
    // Callers come here only for notes at or beyond a limit, so one comparison is enough to tell
    // below from above.
    if (posNota > AAValores::posLimiteArriba) {
        ActivarLineasAdicionalesAbajo(posNota);
    } else {
        ActivarLineasAdicionalesArriba(posNota);
    }
}

void AAUtilPentagrama::ActivarLineasAdicionalesArriba(std::int32_t posNota) {
    std::vector<std::int32_t>& lineas = AAValores::posicionesAdicionales;
    lineas.push_back(AAValores::posLimiteArriba);
    const std::int32_t d = AAValores::posLimiteArriba - posNota;
    if (d < 2) {
        return;
    }
    // A note on a space lies between two ledger lines: the lines start one position below it.
    const std::int32_t desde = d % 2 == 0 ? posNota : posNota + 1;
    for (std::int32_t i = 0; i < d / 2; ++i) {
        lineas.push_back(desde + 2 * i);
    }
}

void AAUtilPentagrama::ActivarLineasAdicionalesAbajo(std::int32_t posNota) {
    std::vector<std::int32_t>& lineas = AAValores::posicionesAdicionales;
    lineas.push_back(AAValores::posLimiteAbajo);
    const std::int32_t d = posNota - AAValores::posLimiteAbajo;
    if (d < 2) {
        return;
    }
    const std::int32_t desde = d % 2 == 0 ? posNota : posNota - 1;
    for (std::int32_t i = 0; i < d / 2; ++i) {
        lineas.push_back(desde - 2 * i);
    }
}

void AAUtilPentagrama::InstanciarLineasAdicionalesDeNotaX(const std::vector<std::int32_t>& lineasAdicionalesParaActivar,
                                                          plat::UiNode& pentagrama, std::int32_t posEjemplo,
                                                          const plat::UiNode& lineaAdicional) {
    // One x serves the whole set, so the lines stack under or over the note; the offset shifts
    // them from the pen without moving it.
    const float x = Pluma(posEjemplo) + AAValores::deplazamientoDeLineasAdicionalesEnX;
    for (const std::int32_t p : lineasAdicionalesParaActivar) {
        plat::UiNode& copia = lineaAdicional.CloneInto(pentagrama.Child(static_cast<std::size_t>(p)));
        copia.rect.anchoredPosition = {x, 0};
        copia.SetActive(true);
    }
}
