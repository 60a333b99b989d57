#!/usr/bin/env python3
"""Writes assets/text/EN.xml and ES.xml from one table, so both languages keep
their texts at the same indices. Fixed labels first (core/Textos.h order),
then the messages the code asks for by number (121 and up)."""
from pathlib import Path
from xml.sax.saxutils import escape

FIXED = [
    ("cantrelo", "cantrelo"),
    ("Ear training for musical intervals", "Entrenamiento auditivo de intervalos"),
    ("Language", "Idioma"),
    ("(current language)", "(idioma actual)"),
    ("Done", "Aceptar"),
    ("Language", "Idioma"),
    ("Quick exam", "Examen rápido"),
    ("Listen", "Escuchar"),
    ("Answer", "Responder"),
    ("Your answers", "Tus respuestas"),
    ("Questions", "Preguntas"),
    ("Intervals", "Intervalos"),
    ("Right", "Bien"),
    ("Wrong", "Mal"),
    ("New exam", "Nuevo examen"),
    ("Tap an interval, then the questions it answers.", "Toca un intervalo y luego las preguntas que responde."),
]

MESSAGES = {
    121: ("Switch on at least two intervals to train.", "Activa al menos dos intervalos para entrenar."),
    122: ("Listens per exam: ", "Escuchas por examen: "),
    123: ("A new exam is ready. Listen to it, then answer.", "Hay un examen nuevo. Escúchalo y luego responde."),
    124: ("Listen", "Escuchar"),
    125: ("Listen again", "Escuchar otra vez"),
    126: ("You have heard this exam the allowed number of times:",
          "Ya has escuchado este examen las veces permitidas:"),
    127: ("Question", "Pregunta"),
    128: ("Played through. Time to answer.", "Examen completo. Ahora responde."),
    129: ("Check", "Comprobar"),
    130: ("Show solution", "Ver solución"),
    131: ("Show my answers", "Ver mis respuestas"),
    132: ("Showing: switched-on intervals", "Mostrando: intervalos activos"),
    133: ("Showing: all intervals", "Mostrando: todos los intervalos"),
    134: ("The solution", "La solución"),
    135: ("Your answers, checked", "Tus respuestas, corregidas"),
    138: ("Level ", "Nivel "),
    139: (" questions", " preguntas"),
    140: ("Gap between notes (tenths of a second): ", "Pausa entre notas (décimas de segundo): "),
}

LANGUAGES = (("EN", 0, "English"), ("ES", 1, "Español"))
COUNT = 141


def write(lang, column, name, out_dir):
    texts = [""] * COUNT
    for i, pair in enumerate(FIXED):
        texts[i] = pair[column]
    for i, pair in MESSAGES.items():
        texts[i] = pair[column]
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Idioma xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
        'xmlns:xsd="http://www.w3.org/2001/XMLSchema">',
        f"  <IdIdioma>{lang}</IdIdioma>",
        f"  <Descripcion>{escape(name)}</Descripcion>",
        "  <Textos>",
    ]
    lines += [f"    <string>{escape(t)}</string>" if t else "    <string />" for t in texts]
    lines += ["  </Textos>", "</Idioma>", ""]
    (out_dir / f"{lang}.xml").write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    out = Path(__file__).resolve().parent.parent / "assets" / "text"
    for lang, column, name in LANGUAGES:
        write(lang, column, name, out)
