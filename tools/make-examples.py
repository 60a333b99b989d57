#!/usr/bin/env python3
"""Writes the staff-example catalogue assets/text/APP_Intervalos_Ejemplos.xml and
the staff layouts of scene/EjemplosTeoria.h from one table, so every staff's pen
start and bar lines follow the notes its example draws. Each staff's caption is
the fixed label texto::kPie<id> (tools/make-languages.py holds its texts).

An example is a list of bars; a bar a list of steps; a step the notes sounding
together, each (MIDI number, spelling) with spelling N, S or F (natural, sharp,
flat). The staff spells a note by its position: positions run from C6 (index 0)
down, each named by the natural, sharp and flat MIDI number of its letter."""
import math
import shutil
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
N, S, F = "N", "S", "F"

# Pen units, as the renderer moves the pen: one step marker advances it this much.
STEP = 32.5
SPACE = 28.0  # staff space of the scene, in screen units
HEAD = 50.0  # whole-note width
# The upper note of a second stands the fewest steps to the right that clear the lower one.
SECOND = math.ceil(HEAD / STEP - 0.01)
CLEF_END = 3.2 * SPACE  # the clef's right edge, and a little air
WIDTH = 984.0  # a staff spans the page between its margins
END = 0.5 * SPACE  # the final bar line
LETTERS = [0, 2, 4, 5, 7, 9, 11]
POSITIONS = 21
MIDDLE_C_POSITION = 14


def names():
    out = []
    for p in range(POSITIONS):
        d = MIDDLE_C_POSITION - p
        letter, octave = d % 7, 4 + d // 7
        natural = 12 * (octave + 1) + LETTERS[letter]
        out.append((natural, natural + 1, natural - 1))
    return out


NAMES = names()


def position(midi, spelling):
    field = {N: 0, S: 1, F: 2}[spelling]
    for p, trio in enumerate(NAMES):
        if trio[field] == midi:
            return p
    raise ValueError(f"{midi} cannot be spelt {spelling}")


def primer(midi, spelling):
    """PrimerOcurrencia: true when the spelling is the highest position holding the number."""
    p = position(midi, spelling)
    first = next(k for k, trio in enumerate(NAMES) if midi in trio)
    if p not in (first, first + 1):
        raise ValueError(f"{midi} {spelling} is not reachable")
    return p == first


# (constant, description, bars); the steps follow the theory pages.
EXAMPLES = [
    ("T1a", "Sexta mayor Do–La, melódica y armónica", [[[(60, N)], [(69, N)]], [[(60, N), (69, N)]]]),
    ("T2a", "Contar las notas: Do Re Mi Fa Sol, quinta",
     [[[(60, N)], [(62, N)], [(64, N)], [(65, N)], [(67, N)]], [[(60, N), (67, N)]]]),
    ("T2b", "Terceras: Do–Mi, Do–Mi♭, Do♯–Mi",
     [[[(60, N), (64, N)]], [[(60, N), (63, F)]], [[(61, S), (64, N)]]]),
    ("T3a", "Segunda menor Do–Re♭, melódica y armónica", [[[(60, N)], [(61, F)]], [[(60, N), (61, F)]]]),
    ("T3b", "Tercera mayor Do–Mi, melódica y armónica", [[[(60, N)], [(64, N)]], [[(60, N), (64, N)]]]),
    ("T4a", "Cuarta justa Do–Fa melódica, quinta justa Do–Sol armónica",
     [[[(60, N)], [(65, N)]], [[(60, N), (67, N)]]]),
    ("T4b", "Tritono: cuarta aumentada Fa–Si, quinta disminuida Fa–Do♭",
     [[[(65, N), (71, N)]], [[(65, N), (71, F)]]]),
    ("T5a", "Sexta menor Mi–Do melódica, sexta mayor Do–La armónica",
     [[[(64, N)], [(72, N)]], [[(60, N), (69, N)]]]),
    ("T5b", "Séptima menor Re–Do melódica, séptima mayor Do–Si armónica",
     [[[(62, N)], [(72, N)]], [[(60, N), (71, N)]]]),
    ("T6a", "Octava Do–Do, melódica y armónica", [[[(60, N)], [(72, N)]], [[(60, N), (72, N)]]]),
    ("T6b", "Octavas Mi–Mi y La–La", [[[(64, N), (76, N)]], [[(69, N), (81, N)]]]),
    ("T7a", "Quintas: justa Re–La, aumentada Re–La♯, disminuida Re–La♭",
     [[[(62, N), (69, N)]], [[(62, N), (70, S)]], [[(62, N), (68, F)]]]),
    ("T7b", "Tercera menor Mi–Sol, tercera mayor Mi–Sol♯", [[[(64, N), (67, N)]], [[(64, N), (68, S)]]]),
    ("T8a", "Inversión: tercera mayor Do–Mi, sexta menor Mi–Do", [[[(60, N), (64, N)]], [[(64, N), (72, N)]]]),
    ("T8b", "Inversión: cuarta justa Sol–Do, quinta justa Do–Sol", [[[(67, N), (72, N)]], [[(72, N), (79, N)]]]),
    ("T9a", "Tercera mayor Do–Mi y décima mayor Do–Mi", [[[(60, N), (64, N)]], [[(60, N), (76, N)]]]),
    ("T9b", "Compuestos: novena menor Do–Re♭, undécima justa Do–Fa, duodécima justa Do–Sol",
     [[[(60, N), (73, F)]], [[(60, N), (77, N)]], [[(60, N), (79, N)]]]),
    ("T10a", "Quinta justa ascendente Do–Sol, descendente La–Re", [[[(60, N)], [(67, N)]], [[(69, N)], [(62, N)]]]),
    ("T10b", "Armónicos: quinta justa Do–Sol, tercera menor La–Do", [[[(60, N), (67, N)]], [[(69, N), (72, N)]]]),
    ("T11a", "Consonancias: octava, quinta, tercera mayor, sexta mayor",
     [[[(60, N), (72, N)]], [[(60, N), (67, N)]], [[(60, N), (64, N)]], [[(60, N), (69, N)]]]),
    ("T11b", "Disonancias: séptima menor, séptima mayor, cuarta aumentada",
     [[[(62, N), (72, N)]], [[(60, N), (71, N)]], [[(65, N), (71, N)]]]),
]


def steps_of(bars):
    """Every step with whether a bar starts at it."""
    return [(s == 0 and b > 0, step) for b, bar in enumerate(bars) for s, step in enumerate(bar)]


def second_in(step):
    positions = sorted(position(*n) for n in step)
    return any(b - a == 1 for a, b in zip(positions, positions[1:]))


def layout(bars):
    """The catalogue's notes with their step markers, the pen's start, the bar lines' x
    and the staff width. Every step gets a slot of the same width, a whole number of
    pen steps, with its notes in the middle and the bar lines on the slots' edges;
    the slots fill the staff from the clef to the final bar line."""
    steps = steps_of(bars)
    room = WIDTH - END - CLEF_END
    slot = math.floor(room / len(steps) / STEP) * STEP
    first = CLEF_END + (room - slot * len(steps)) / 2
    # A second's pair of notes stands around the middle: its lower note one step left of it.
    def lower(i):
        return first + (i + 0.5) * slot - (STEP * SECOND / 2 if second_in(steps[i][1]) else 0)

    start = lower(0)
    notes, barlines = [], []
    pen_steps = 0
    for i, (new_bar, step) in enumerate(steps):
        if i > 0:
            markers = round((lower(i) - start) / STEP) - pen_steps
            notes.extend([(-1, False)] * markers)
            pen_steps += markers
        if new_bar:
            barlines.append(round(first + i * slot, 1))
        ordered = sorted(step, key=lambda n: -position(*n))  # lowest first
        for k, (midi, spelling) in enumerate(ordered):
            # A second inside a chord: the upper note stands beside the lower one.
            if k > 0 and position(*ordered[k - 1]) - position(midi, spelling) == 1:
                notes.extend([(-1, False)] * SECOND)
                pen_steps += SECOND
            notes.append((midi, primer(midi, spelling)))
    return notes, round(start, 1), barlines, WIDTH


def write_catalogue(rows):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<EjemplosColeccion xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
           'xmlns:xsd="http://www.w3.org/2001/XMLSchema">',
           "  <IdEjemplosColeccion>APP_Intervalos_Ejemplos</IdEjemplosColeccion>",
           "  <Descripcion>Ejemplos de las páginas de teoría, en clave de sol</Descripcion>",
           "  <Ejemplos>"]
    for i, (const, description, notes, _, _, _, _) in enumerate(rows):
        out += ["    <Ejemplo>", f"      <IdEjemplo>{i + 1}</IdEjemplo>",
                f"      <Descripcion>{escape(const + ': ' + description)}</Descripcion>", "      <Notas>"]
        for midi, first in notes:
            out += ["        <Nota>", f"          <IdMidi>{midi}</IdMidi>",
                    f"          <PrimerOcurrencia>{'true' if first else 'false'}</PrimerOcurrencia>",
                    "        </Nota>"]
        out += ["      </Notas>", "    </Ejemplo>"]
    out += ["  </Ejemplos>", "</EjemplosColeccion>", ""]
    (ROOT / "assets/text/APP_Intervalos_Ejemplos.xml").write_text("\n".join(out), encoding="utf-8")


def write_layouts(rows):
    out = ["#pragma once", "",
           "// Written by tools/make-examples.py with the example catalogue: edit the table there.", "",
           "#include <string>", "#include <utility>", "#include <vector>", "",
           '#include "core/Textos.h"', '#include "scene/Pentagrama.h"', "", "namespace scene::ejemplos {", ""]
    pages = {}
    for i, (const, description, _, start, barlines, width, steps) in enumerate(rows):
        bars = ", ".join(f"{b}F" for b in barlines)
        # What the play control sounds: each step's MIDI numbers, lowest first, as the staff reads.
        sound = ", ".join("{" + ", ".join(str(m) for m in step) + "}" for step in steps)
        out.append(f"// {description}")
        out.append(f"inline PentagramaEjemplo {const}() {{")
        out.append(f"    return {{{i}, {start}F, {{{bars}}}, {width}F, false, texto::kPie{const}, {{{sound}}}}};")
        out.append("}")
        pages.setdefault(int(const[1:-1]), []).append(const)
    out += ["", "// The staves of theory page `pagina`, in the order the page shows them, with their ids.",
            "inline std::vector<std::pair<std::string, PentagramaEjemplo>> DePagina(int pagina) {",
            "    switch (pagina) {"]
    for page, consts in sorted(pages.items()):
        items = ", ".join(f'{{"{c}", {c}()}}' for c in consts)
        out += [f"        case {page}:", f"            return {{{items}}};"]
    out += ["        default:", "            return {};", "    }", "}"]
    out += ["", "}  // namespace scene::ejemplos", ""]
    path = ROOT / "scene/EjemplosTeoria.h"
    path.write_text("\n".join(out), encoding="utf-8")
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", str(path)], check=True)


def main():
    rows = []
    for const, description, bars in EXAMPLES:
        notes, start, barlines, width = layout(bars)
        steps = [sorted(m for m, _ in step) for _, step in steps_of(bars)]
        rows.append((const, description, notes, start, barlines, width, steps))
    write_catalogue(rows)
    write_layouts(rows)


if __name__ == "__main__":
    main()
