#!/usr/bin/env python3
"""Writes assets/text/EN.xml and ES.xml from one table, so both languages keep
their texts at the same indices. Fixed labels first (core/Textos.h order),
then the messages the code asks for by number (121 and up)."""
import re
from pathlib import Path
from xml.sax.saxutils import escape

FIXED = [
    ("cantrelo", "cantrelo"),
    ("Ear training for musical intervals", "Entrenamiento auditivo de intervalos"),
    ("Language", "Idioma"),
    ("(current language)", "(idioma actual)"),
    ("Done", "Aceptar"),
    ("Language", "Idioma"),
    ("Train", "Entrenar"),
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

# Navigation, the top menu, the theory pages and their links: one block of fixed
# labels, in the order of its constants in core/Textos.h (kAtras onwards).
NAVIGATION = [
    ('‹ Back', '‹ Atrás'),
    ('Screenshot', 'Captura'),
    ('Theory', 'Teoría'),
    ('Theory of intervals', 'Teoría de los intervalos'),
    ('Thirteen short pages, best read in order.', 'Trece páginas breves; mejor leerlas en orden.'),
    ('‹ Previous', '‹ Anterior'),
    ('Next ›', 'Siguiente ›'),
    ('Further reading', 'Para saber más'),
    ('Intervals on Wikipedia', 'Intervalos en Wikipedia'),
    ('Interval ear training', 'Ejercicios de oído\n(en inglés)'),
]

# The 13 theory pages: (title, text) in English, then in Spanish. A page's title
# and text are two consecutive fixed labels, page after page.
THEORY_PAGES = [
    (
        'What is an interval?',
        'An interval is the distance in pitch between two notes. When you hear C and then A, the gap between them is the interval. It stays the same whether you play it on the piano, on the guitar or sing it, and whether it starts on a low note or a high one.\n\nIntervals are the building blocks of music: a melody is a chain of intervals, and a chord is several intervals sounding at once. If you can recognise them by ear, you can sing what you read in a score, write down what you hear and find a tune on your instrument without guessing.\n\nEvery interval has a two-part name: a number (second, third, fourth...) and a quality (major, minor, perfect...). The next pages explain both. The smallest distance in Western music is the semitone, the step between two neighbouring keys on the piano.',
        '¿Qué es un intervalo?',
        'Un intervalo es la distancia de altura entre dos notas. Si oyes Do y después La, el espacio que hay entre ellas es el intervalo. Es el mismo tanto si lo tocas al piano o a la guitarra como si lo cantas, y tanto si empieza en una nota grave como en una aguda.\n\nLos intervalos son los ladrillos de la música: una melodía es una cadena de intervalos, y un acorde, varios intervalos que suenan a la vez. Si los reconoces de oído, podrás cantar lo que lees en una partitura, escribir lo que oyes y encontrar una melodía en tu instrumento sin ir a tientas.\n\nCada intervalo tiene un nombre de dos partes: un número (segunda, tercera, cuarta...) y una calidad (mayor, menor, justa...). Las páginas siguientes explican ambas. La distancia más pequeña de la música occidental es el semitono, la que hay entre dos teclas vecinas del piano.',
    ),
    (
        "Counting an interval's number",
        'The number of an interval is found by counting letter names, including both ends. From C up to G: C (1), D (2), E (3), F (4), G (5), so C–G is a fifth. From E up to C: E, F, G, A, B, C makes six, a sixth. Two notes on the same pitch form a unison (1); two notes that span eight letters, an octave (8).\n\nOn the staff it is easy to see, because every line and every space is one step. From one line to the next is a third; skip a line and it is a fifth. A second is always a line and the space right next to it.\n\nSharps and flats never change the number. C–E, C–E♭ and C♯–E are all thirds, because the letters are the same. What they change is the quality, which you will meet on page 7.',
        'Contar el número de un intervalo',
        'El número de un intervalo se obtiene contando los nombres de las notas, incluidas las dos de los extremos. De Do a Sol ascendente: Do (1), Re (2), Mi (3), Fa (4), Sol (5); Do–Sol es una quinta. De Mi a Do ascendente: Mi, Fa, Sol, La, Si, Do suman seis, una sexta. Dos notas a la misma altura forman un unísono (1); si abarcan ocho notas, una octava (8).\n\nEn el pentagrama se ve enseguida, porque cada línea y cada espacio es un grado. De una línea a la siguiente hay una tercera; si te saltas una línea, una quinta. Una segunda es siempre una línea y el espacio contiguo.\n\nLos sostenidos y los bemoles no cambian el número. Do–Mi, Do–Mi♭ y Do♯–Mi son terceras, porque los nombres de las notas son los mismos. Lo que cambia es la calidad, que verás en la página 7.',
    ),
    (
        'Seconds and thirds',
        'Seconds join neighbouring notes. A minor second (m2) is one semitone, such as E–F or B–C; it sounds tight and tense. A major second (M2) is two semitones, a whole tone, such as C–D; it is the ordinary step of a scale and feels like walking.\n\nThirds skip one note. A minor third (m3) has three semitones, like A–C or E–G; a major third (M3) has four, like C–E or F–A. Played together, both sound smooth and sweet. The major third has a bright, open colour; the minor third a softer, darker one. Every major and minor chord is built by stacking these two thirds.\n\nWhen you hear a step, ask yourself: a half step (m2) or a whole step (M2)? When you hear a small leap: bright (M3) or dark (m3)?',
        'Segundas y terceras',
        'Las segundas unen notas vecinas. La segunda menor (m2) mide un semitono, como Mi–Fa o Si–Do; suena apretada y tensa. La segunda mayor (M2) mide dos semitonos, un tono, como Do–Re; es el paso habitual de una escala, como al caminar.\n\nLas terceras saltan una nota. La tercera menor (m3) tiene tres semitonos, como La–Do o Mi–Sol; la tercera mayor (M3), cuatro, como Do–Mi o Fa–La. Tocadas a la vez, las dos suenan suaves y agradables. La tercera mayor tiene un color luminoso y abierto; la menor, uno más suave y oscuro. Todo acorde mayor o menor se forma superponiendo estas dos terceras.\n\nCuando oigas un paso, pregúntate: ¿un semitono (m2) o un tono (M2)? Cuando oigas un salto pequeño: ¿luminoso (M3) u oscuro (m3)?',
    ),
    (
        'Fourths, fifths and the tritone',
        'A perfect fourth (P4) spans five semitones, such as C–F or G–C. A perfect fifth (P5) spans seven, such as C–G or D–A. Both sound open and stable, a little hollow. After the octave, the fifth is the most solid interval of all; the fourth sounds like a call to attention.\n\nBetween them lies the tritone: six semitones, exactly half an octave, made of three whole tones. It sounds restless and seems to want to move on. The same sound can be written in two ways: F–B is an augmented fourth (A4), because F to B spans four letters; F–C♭ is a diminished fifth (d5), five letters. On the piano they are the same keys; the spelling decides the name.\n\nTo tell P4 from P5, sing up the scale from the lower note to the upper one: four notes or five?',
        'Cuartas, quintas y el tritono',
        'La cuarta justa (P4) abarca cinco semitonos, como Do–Fa o Sol–Do. La quinta justa (P5) abarca siete, como Do–Sol o Re–La. Las dos suenan abiertas y estables, algo huecas. Después de la octava, la quinta es el intervalo más firme; la cuarta suena a llamada o a toque de atención.\n\nEntre ambas está el tritono: seis semitonos, justo la mitad de la octava, formado por tres tonos enteros. Suena inquieto y parece querer moverse. El mismo sonido se escribe de dos maneras: Fa–Si es una cuarta aumentada (A4), porque de Fa a Si hay cuatro notas; Fa–Do♭ es una quinta disminuida (d5), cinco notas. En el piano son las mismas teclas; la escritura decide el nombre.\n\nPara distinguir P4 de P5, canta la escala desde la nota grave hasta la aguda: ¿cuatro notas o cinco?',
    ),
    (
        'Sixths and sevenths',
        'Sixths are wide but still sweet. A minor sixth (m6) has eight semitones, such as E–C or A–F; a major sixth (M6) has nine, such as C–A or G–E. The major sixth sounds warm and open, the minor sixth more tender and wistful. A sixth is a third turned upside down (page 8), which is why it keeps that sweetness.\n\nSevenths fall one step short of the octave and sound tense, as if they wanted to go on. A minor seventh (m7) has ten semitones, such as D–C or G–F; it gives the dominant seventh chord its colour, with a bluesy pull. A major seventh (M7) has eleven, such as C–B, only a semitone below the octave, and sounds sharp and biting.\n\nTry this: imagine the octave above the lower note. If the upper note stops just short of it, you are hearing a seventh.',
        'Sextas y séptimas',
        'Las sextas son amplias, pero siguen sonando dulces. La sexta menor (m6) tiene ocho semitonos, como Mi–Do o La–Fa; la sexta mayor (M6), nueve, como Do–La o Sol–Mi. La sexta mayor suena cálida y abierta; la menor, más tierna y nostálgica. La sexta es una tercera invertida (página 8), y por eso conserva su dulzura.\n\nLas séptimas se quedan a un paso de la octava y suenan tensas, como si quisieran seguir. La séptima menor (m7) tiene diez semitonos, como Re–Do o Sol–Fa; da su color al acorde de séptima de dominante, con un aire de blues. La séptima mayor (M7) tiene once, como Do–Si, a solo un semitono de la octava, y suena áspera y punzante.\n\nPrueba esto: imagina la octava por encima de la nota grave. Si la nota aguda se queda justo antes de llegar, es una séptima.',
    ),
    (
        'The octave',
        'An octave (P8) spans twelve semitones, from one note to the next note with the same name: C4 to C5, A3 to A4. The upper note vibrates exactly twice as fast as the lower one, so the two blend almost into a single sound. That is why, when men and women sing “the same” tune, they are often an octave apart without noticing.\n\nThe octave frames all the other intervals. Every simple interval fits inside it, and its twelve semitones are the twelve notes of the chromatic scale before the names start again.\n\nAn octave is usually easy to hear; the risk is mistaking it for a unison or for its close neighbours, the major seventh (one semitone less) and the minor ninth (one semitone more). A true octave sounds hollow and perfectly calm, never rough.',
        'La octava',
        'La octava (P8) abarca doce semitonos, de una nota a la siguiente del mismo nombre: de un Do al Do siguiente, de un La al La siguiente. La nota aguda vibra exactamente al doble de velocidad que la grave, así que las dos se funden casi en un solo sonido. Por eso, cuando hombres y mujeres cantan «la misma» melodía, suelen estar a una octava sin darse cuenta.\n\nLa octava es el marco de los demás intervalos. Todos los intervalos simples caben dentro de ella, y sus doce semitonos son las doce notas de la escala cromática antes de que los nombres se repitan.\n\nReconocer una octava suele ser fácil; el riesgo es confundirla con el unísono o con sus vecinas, la séptima mayor (un semitono menos) y la novena menor (un semitono más). Una octava verdadera suena hueca y en calma, nunca áspera.',
    ),
    (
        'Interval qualities',
        'The number tells how many letters an interval spans; the quality tells its exact size in semitones. Unisons, fourths, fifths and octaves are perfect (P). Seconds, thirds, sixths and sevenths come in two sizes: major (M) and, one semitone smaller, minor (m).\n\nMake a perfect or major interval one semitone wider and it becomes augmented (A); make a perfect or minor interval one semitone narrower and it becomes diminished (d). So D–A is P5, D–A♯ is A5 and D–A♭ is d5.\n\nThe app writes each interval as quality + number + direction: m = minor, M = major, P = perfect, A = augmented, d = diminished; ↑ ascending, ↓ descending, ≡ harmonic (both notes together). Mind the capital letter: “M3 ↓” is a major third going down, “m3 ↓” a minor one, and “P5 ≡” a perfect fifth sounded as a chord.',
        'La calidad de los intervalos',
        'El número dice cuántas notas abarca un intervalo; la calidad (o especie) dice su tamaño exacto en semitonos. Los unísonos, las cuartas, las quintas y las octavas son justos (P). Las segundas, terceras, sextas y séptimas pueden ser mayores (M) o, con un semitono menos, menores (m).\n\nSi un intervalo justo o mayor se amplía un semitono, pasa a ser aumentado (A); si un intervalo justo o menor se reduce un semitono, pasa a ser disminuido (d). Así, Re–La es P5, Re–La♯ es A5 y Re–La♭ es d5.\n\nLa aplicación escribe cada intervalo con las siglas internacionales calidad + número + dirección: m = menor, M = mayor, P = justa (del inglés perfect), A = aumentada, d = disminuida; ↑ ascendente, ↓ descendente, ≡ armónico (las dos notas a la vez). Fíjate en la mayúscula: «M3 ↓» es una tercera mayor descendente; «m3 ↓», una menor, y «P5 ≡», una quinta justa tocada como acorde.',
    ),
    (
        'Inversion',
        'To invert an interval, move its lower note up an octave (or its upper note down an octave), so that the two notes swap places. C–E, a major third, becomes E–C, a minor sixth.\n\nTwo simple rules give the new name. The numbers always add up to nine: a third becomes a sixth, a second a seventh, a fourth a fifth. The quality flips: major becomes minor, minor becomes major, augmented becomes diminished and diminished becomes augmented, while perfect stays perfect. So M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 and A4 ↔ d5.\n\nInversion is a great help to the ear, because an interval and its inversion share the same two note names and a related colour. If a wide interval puzzles you, think of its inversion: a minor sixth is easier to place once you hear it as a major third turned over.',
        'La inversión',
        'Para invertir un intervalo, sube una octava su nota grave (o baja una octava la aguda), de modo que las dos notas cambien de lugar. Do–Mi, una tercera mayor, se convierte en Mi–Do, una sexta menor.\n\nDos reglas sencillas dan el nuevo nombre. Los números siempre suman nueve: la tercera pasa a sexta, la segunda a séptima, la cuarta a quinta. La calidad se invierte: los intervalos mayores pasan a menores, los menores a mayores, los aumentados a disminuidos y los disminuidos a aumentados, mientras que los justos siguen siendo justos. Así, M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 y A4 ↔ d5.\n\nLa inversión ayuda mucho al oído, porque un intervalo y su inversión comparten las mismas dos notas y un color parecido. Si un intervalo amplio te cuesta, piensa en su inversión: una sexta menor se reconoce mejor cuando la oyes como una tercera mayor dada la vuelta.',
    ),
    (
        'Compound intervals up to the twelfth',
        'An interval wider than an octave is compound. Its name keeps counting letters: from C4 up to D5 is a ninth, to E5 a tenth, to F5 an eleventh and to G5 a twelfth.\n\nTo find the simple interval inside, subtract seven from the number: a ninth is a second plus an octave, a tenth a third, an eleventh a fourth and a twelfth a fifth. The quality stays the same: M3 plus an octave is M10, P5 plus an octave is P12, m2 plus an octave is m9.\n\nCompound intervals keep the colour of their simple form, spread out and usually a little gentler. A tenth sounds like a roomy third, a twelfth like an even emptier fifth. When you hear a wide leap, first ask whether it goes beyond the octave, then which simple interval it folds into.',
        'Intervalos compuestos hasta la duodécima',
        'Un intervalo más amplio que la octava es compuesto. Su nombre sigue contando notas: del Do central al Re de la octava siguiente hay una novena; a Mi, una décima; a Fa, una undécima, y a Sol, una duodécima.\n\nPara hallar el intervalo simple que contiene, resta siete al número: la novena es una segunda más una octava; la décima, una tercera; la undécima, una cuarta, y la duodécima, una quinta. La calidad se mantiene: M3 más una octava es M10; P5 más una octava, P12, y m2 más una octava, m9.\n\nLos intervalos compuestos conservan el color de su forma simple, más abierto y por lo general algo más suave. Una décima suena como una tercera espaciosa; una duodécima, como una quinta aún más hueca. Ante un salto amplio, pregúntate primero si supera la octava y luego a qué intervalo simple se reduce.',
    ),
    (
        'Melodic and harmonic intervals',
        'A melodic interval plays its two notes one after the other, as in a tune. It is ascending (↑) when the second note is higher and descending (↓) when it is lower. The same interval can feel quite different in each direction: a rising fourth sounds like a call, a falling fourth like an answer. Practise both directions, because songs use both.\n\nA harmonic interval (≡) plays both notes at once, as part of a chord. You hear one blended colour rather than a movement, so listen to its overall character: smooth or rough, open or full, bright or dark. It often helps to sing the two notes separately, low then high, turning the harmonic interval into a melodic one.\n\nIn the app, the sign after the name tells you the form: “P4 ↑”, “P4 ↓” or “P4 ≡”.',
        'Intervalos melódicos y armónicos',
        'Un intervalo melódico hace sonar sus dos notas una tras otra, como en una melodía. Es ascendente (↑) si la segunda nota es más aguda y descendente (↓) si es más grave. El mismo intervalo se siente distinto en cada dirección: una cuarta que sube suena a llamada; una que baja, a respuesta. Practica las dos direcciones, porque las canciones usan ambas.\n\nUn intervalo armónico (≡) hace sonar las dos notas a la vez, como parte de un acorde. No oyes un movimiento, sino un color, así que atiende a su carácter: suave o áspero, abierto o lleno, luminoso u oscuro. Ayuda mucho cantar las dos notas por separado, primero la grave y luego la aguda, para convertir el intervalo armónico en melódico.\n\nEn la aplicación, el signo que sigue al nombre indica la forma: «P4 ↑», «P4 ↓» o «P4 ≡».',
    ),
    (
        'Consonance and dissonance',
        'Consonant intervals sound stable and at rest; dissonant ones sound tense and seem to ask for a next step. The difference comes partly from the physics of sound and partly from the music we grow up with.\n\n• Perfect consonances: unison, octave and fifth (and, in many styles, the fourth). Pure and open, almost empty.\n• Imperfect consonances: major and minor thirds and sixths. Sweet and full.\n• Dissonances: seconds, sevenths and the tritone; in general, augmented and diminished intervals too. Rough, sharp or restless.\n\nDissonance is not a mistake: music moves between tension and release. For your ear it is a useful first sorting step. If an interval sounds rough, think second, seventh or tritone; if it sounds sweet, third or sixth; if it sounds hollow, fourth, fifth or octave.',
        'Consonancia y disonancia',
        'Los intervalos consonantes suenan estables y en reposo; los disonantes suenan tensos y parecen pedir un paso más. La diferencia nace en parte de la física del sonido y en parte de la música con la que crecemos.\n\n• Consonancias perfectas: unísono, octava y quinta (y, en muchos estilos, la cuarta). Puras y abiertas, casi vacías.\n• Consonancias imperfectas: terceras y sextas, mayores y menores. Dulces y llenas.\n• Disonancias: segundas, séptimas y el tritono; en general, también los intervalos aumentados y disminuidos. Ásperas, punzantes o inquietas.\n\nLa disonancia no es un error: la música avanza entre tensión y reposo. Para tu oído es una primera clasificación muy útil. Si un intervalo suena áspero, piensa en segunda, séptima o tritono; si suena dulce, en tercera o sexta; si suena hueco, en cuarta, quinta u octava.',
    ),
    (
        'Reference songs and strategies',
        "Link each interval to the opening of a tune you know. When you hear an interval, sing the tune from its first note and compare.\n\n• m2 ↑ Jaws · ↓ Für Elise\n• M2 ↑ Happy Birthday · ↓ Mary Had a Little Lamb\n• m3 ↑ Greensleeves · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Beethoven's Fifth\n• P4 ↑ Here Comes the Bride\n   ↓ Eine kleine Nachtmusik\n• A4 ↑ Maria (West Side Story), The Simpsons\n• P5 ↑ Twinkle, Twinkle, Little Star\n   ↓ The Flintstones\n• m6 ↑ The Entertainer\n• M6 ↑ My Bonnie Lies over the Ocean\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Somewhere (West Side Story), Star Trek\n• M7 ↑ Take On Me (chorus)\n• P8 ↑ Over the Rainbow\n\nWhere no song comes to mind, use a neighbour: a major seventh is an octave less a semitone, a minor sixth a fifth plus a semitone. Songs are only a bridge: with practice you will know each interval by its colour alone.",
        'Canciones de referencia y estrategias',
        'Asocia cada intervalo con el comienzo de una melodía conocida. Cuando oigas un intervalo, canta la melodía desde su primera nota y compara.\n\n• m2 ↑ Tiburón · ↓ Para Elisa\n• M2 ↑ Cumpleaños feliz · ↓ Yesterday (The Beatles)\n• m3 ↑ Canción de cuna de Brahms · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Quinta sinfonía de Beethoven\n• P4 ↑ La cucaracha, Marcha nupcial de Wagner\n   ↓ Pequeña serenata nocturna de Mozart\n• A4 ↑ María (West Side Story), Los Simpson\n• P5 ↑ Estrellita, ¿dónde estás? · ↓ Los Picapiedra\n• m6 ↑ The Entertainer (Joplin)\n• M6 ↑ Nocturno op. 9 n.º 2 de Chopin\n• m7 ↑ Somewhere (West Side Story), Star Trek\n• M7 ↑ Take On Me (estribillo)\n• P8 ↑ Over the Rainbow (El mago de Oz)\n\nSi no te viene ninguna canción, usa un vecino: la séptima mayor es una octava menos un semitono; la sexta menor, una quinta más un semitono. Las canciones son solo un puente: con la práctica reconocerás cada intervalo por su color.',
    ),
    (
        'How to train with this app',
        'First choose what to practise: switch intervals on by tapping a single cell, a whole row, a whole column, or the toggle that selects them all. Set how many listens each exam allows and the gap between the notes, then save.\n\nNext, pick a level from 1 to 40: the level is the number of questions. Listen, then answer: tap an interval, then the questions where you heard it, and check. You can switch between your answers and the solution to see what you missed. Your results are kept per interval and per level.\n\nBegin with two or three very different intervals, such as M2 ↑, P5 ↑ and P8 ↑. Add one new interval only when those feel easy. Sing every interval aloud: the voice trains the ear. Short daily sessions work better than long, occasional ones.',
        'Cómo entrenar con esta aplicación',
        'Primero elige qué practicar: activa intervalos tocando una casilla, una fila entera, una columna entera o el interruptor que los selecciona todos. Elige cuántas escuchas permite cada examen y la pausa entre las notas, y guarda.\n\nDespués, elige un nivel del 1 al 40: el nivel es el número de preguntas. Escucha y responde: toca un intervalo, luego las preguntas en las que lo has oído, y comprueba. Puedes alternar entre tus respuestas y la solución para ver en qué has fallado. Los resultados se guardan por intervalo y por nivel.\n\nAl principio, trabaja con dos o tres intervalos muy distintos, como M2 ↑, P5 ↑ y P8 ↑. Añade uno nuevo solo cuando esos te resulten fáciles. Canta cada intervalo en voz alta: la voz educa el oído. Son mejores las sesiones cortas y diarias que las largas y esporádicas.',
    ),
]

NBSP = "\u00a0"


def keep_together(text):
    """Lines may break only where a reader expects it: never inside an interval's
    name ("P4 ↑"), between an arrow and the word it marks or around "↔"; the
    indent of a continued list entry survives as non-breaking spaces."""
    text = re.sub(r"\b([mMPAd]\d{1,2}) ([↑↓≡↔])", rf"\1{NBSP}\2", text)
    text = re.sub(r"(?<= )([↑↓≡↔]) (?=\S)", rf"\1{NBSP}", text)
    text = re.sub(r"(?<=↔) ", NBSP, text)
    return re.sub(r"(?m)^( +)", lambda m: NBSP * len(m.group(1)), text)


FIXED += NAVIGATION
for page in THEORY_PAGES:
    FIXED += [(page[0], page[2]), (keep_together(page[1]), keep_together(page[3]))]

# Levels, custom training and results: one block of fixed labels, in the order
# of its constants in core/Textos.h (kTituloNiveles onwards).
TRAINING = [
    ("Choose a level", "Elige un nivel"),
    ("Level N asks N questions. Each button counts your right and wrong answers at that level.",
     "El nivel N tiene N preguntas. Cada botón cuenta tus aciertos y fallos en ese nivel."),
    ("Right, all levels", "Aciertos, todos los niveles"),
    ("Wrong, all levels", "Fallos, todos los niveles"),
    ("Choose the intervals", "Elige los intervalos"),
    ("Ascending", "Ascendente"),
    ("Descending", "Descendente"),
    ("Harmonic", "Armónico"),
    ("All", "Todos"),
    ("Hear each interval", "Oír cada intervalo"),
    ("Save and choose a level", "Guardar y elegir nivel"),
    ("Results", "Resultados"),
    ("Results", "Resultados"),
    ("Interval", "Intervalo"),
    ("Right", "Bien"),
    ("Wrong", "Mal"),
    ("Right in total", "Aciertos en total"),
    ("Wrong in total", "Fallos en total"),
    ("Show as a table", "Ver como tabla"),
    ("Results by interval", "Resultados por intervalo"),
    ("Each cell: right - wrong", "Cada casilla: bien - mal"),
]
FIXED += TRAINING

# The captions over the theory pages' staves, one block of fixed labels in the
# order of core/Textos.h (kPieT1a onwards).
CAPTIONS = [
    ('C–A: first one after the other, then together', 'Do–La: primero una tras otra, luego a la vez'),
    ('Count the letters: C D E F G = a fifth', 'Cuenta las notas: Do Re Mi Fa Sol = una quinta'),
    ('All thirds: C–E (M3), C–E♭ (m3), C♯–E (m3)', 'Todas terceras: Do–Mi (M3), Do–Mi♭ (m3), Do♯–Mi (m3)'),
    ('m2 C–D♭: melodic, then harmonic', 'm2 Do–Re♭: melódica y luego armónica'),
    ('M3 C–E: melodic, then harmonic', 'M3 Do–Mi: melódica y luego armónica'),
    ('P4 C–F melodic, then P5 C–G harmonic', 'P4 Do–Fa melódica y P5 Do–Sol armónica'),
    ('One sound, two names: A4 F–B and d5 F–C♭', 'Un sonido, dos nombres: A4 Fa–Si y d5 Fa–Do♭'),
    ('m6 E–C melodic, then M6 C–A harmonic', 'm6 Mi–Do melódica y M6 Do–La armónica'),
    ('m7 D–C melodic, then M7 C–B harmonic', 'm7 Re–Do melódica y M7 Do–Si armónica'),
    ('P8 C4–C5: melodic, then harmonic', 'P8 Do–Do: melódica y luego armónica'),
    ('More octaves: E4–E5 and A4–A5', 'Más octavas: Mi–Mi y La–La'),
    ('One fifth, three qualities: P5 D–A, A5 D–A♯, d5 D–A♭', 'Una quinta, tres calidades: P5 Re–La, A5 Re–La♯, d5 Re–La♭'),
    ('m3 E–G and M3 E–G♯', 'm3 Mi–Sol y M3 Mi–Sol♯'),
    ('M3 C4–E4 inverts to m6 E4–C5', 'M3 Do–Mi se invierte en m6 Mi–Do'),
    ('P4 G4–C5 inverts to P5 C5–G5', 'P4 Sol–Do se invierte en P5 Do–Sol'),
    ('M3 C4–E4 and M10 C4–E5: an octave apart', 'M3 Do–Mi y M10 Do–Mi, una octava más arriba'),
    ('m9 C4–D♭5, P11 C4–F5, P12 C4–G5', 'Sobre el Do central: m9 Do–Re♭, P11 Do–Fa, P12 Do–Sol'),
    ('P5 ↑ C–G, then P5 ↓ A–D', 'P5 ↑ Do–Sol y P5 ↓ La–Re'),
    ('Harmonic: P5 ≡ C–G and m3 ≡ A–C', 'Armónicos: P5 ≡ Do–Sol y m3 ≡ La–Do'),
    ('Consonances: P8, P5, M3, M6', 'Consonancias: P8, P5, M3, M6'),
    ('Dissonances: m7, M7, A4', 'Disonancias: m7, M7, A4'),
]
FIXED += CAPTIONS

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
    139: (" to answer", " por responder"),
    140: ("Gap between notes (tenths of a second): ", "Pausa entre notas (décimas de segundo): "),
    # Notices about the training record (short: the banner holds three lines).
    141: ("Your progress could not be read. The old file is kept, marked “damaged”, in the app's folder.",
          "No se pudo leer tu progreso. El archivo anterior se guarda, marcado «damaged», en la carpeta de la app."),
    142: ("Your progress could not be read. Its file is left as it is; this session will not be saved.",
          "No se pudo leer tu progreso. Su archivo queda como estaba; esta sesión no se guardará."),
    143: ("Your progress cannot be saved now: the device is full. Free some space to keep it.",
          "Ahora no se puede guardar tu progreso: el dispositivo está lleno. Libera espacio para conservarlo."),
    144: ("Your progress cannot be saved now: the app may not write in its folder.",
          "Ahora no se puede guardar tu progreso: la app no tiene permiso para escribir en su carpeta."),
    145: ("Your progress cannot be saved now: its file could not be written.",
          "Ahora no se puede guardar tu progreso: no se pudo escribir su archivo."),
    # The student's aids: legend of the signs, keyboard help, score caption, missing sound.
    146: ("↑ rising   ↓ falling   ≡ together", "↑ ascendente   ↓ descendente   ≡ simultáneo"),
    147: ("Keys: Space listen · Enter answer · Esc back", "Teclas: Espacio escuchar · Intro responder · Esc atrás"),
    148: ("Keys: 1–9 choose · arrows move · Enter check · Esc back",
          "Teclas: 1–9 elegir · flechas · Intro comprobar · Esc atrás"),
    149: ("Score", "Nota"),
    150: ("No sound device found: the exams will be silent.",
          "No hay dispositivo de sonido: los exámenes no sonarán."),
    # The exam history: notices, replay captions, progress page, practise button.
    151: ("Your exam history could not be read. It was kept aside and a new one started.",
          "No se pudo leer tu historial de exámenes. Se guardó aparte y se empezó uno nuevo."),
    152: ("This exam could not be added to your history.", "Este examen no se pudo añadir a tu historial."),
    153: ("Check a few exams first: your history has too few intervals to choose from.",
          "Comprueba antes algunos exámenes: tu historial tiene pocos intervalos para elegir."),
    154: ("The intervals you miss most are switched on. Save to train them.",
          "Se han activado los intervalos que más fallas. Guarda para entrenarlos."),
    155: ("Your answer:", "Tu respuesta:"),
    156: ("Asked:", "Preguntado:"),
    157: ("Progress", "Progreso"),
    158: ("Your progress", "Tu progreso"),
    159: ("Right answers per week", "Aciertos por semana"),
    160: ("Exams per day, last two weeks", "Exámenes por día, dos semanas"),
    161: ("Minutes trained per day", "Minutos de entrenamiento por día"),
    162: ("Most often confused", "Confusiones más frecuentes"),
    163: ("You hear", "Oyes"),
    164: ("as", "como"),
    165: ("times", "veces"),
    166: ("No checked exams yet. Check an exam and your progress shows here.",
          "Aún no hay exámenes comprobados. Comprueba uno y aquí verás tu progreso."),
    167: ("None of the switched-on intervals was asked in the last six weeks.",
          "Ninguno de los intervalos activos se ha preguntado en las últimas seis semanas."),
    168: ("No mix-ups so far.", "Ninguna confusión hasta ahora."),
    169: ("Practise what you miss", "Practicar lo que fallas"),
    170: ("The last six weeks, this week on the right.", "Las últimas seis semanas, esta a la derecha."),
    171: ("time", "vez"),
}

LANGUAGES = (("EN", 0, "English"), ("ES", 1, "Español"))
COUNT = 172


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
