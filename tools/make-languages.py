#!/usr/bin/env python3
"""Writes assets/text/<id>.xml for every language from one table.

A row is T("kName", en, es, fr, de, pt, it): kName is the text's constant in
core/Textos.h, and the header alone gives its index and the number of texts, so
the order of the rows here is free (they are grouped as the header groups them).
To add a text: give it a constant in core/Textos.h, add its row to the block it
belongs to (or to MESSAGES), run this script. The script stops on a row whose
name the header lacks, on two rows for one name, on a constant without a row
(only the kFin*/kCantidad* markers that close a block have none), on a row that
lacks a language, and on one left empty where English shows something. Indices
no constant names are written as empty texts.

The table holds plain spaces and apostrophes; each language's typography is
applied when its file is written. --out DIR writes the files elsewhere (the
tests compare such a fresh copy with the committed one)."""
import argparse
import re
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
HEADER = ROOT / "core" / "Textos.h"

# Id, name in its own language (core/Textos.h offers them in this order).
LANGUAGES = (
    ("EN", "English"),
    ("ES", "Español"),
    ("FR", "Français"),
    ("DE", "Deutsch"),
    ("PT", "Português"),
    ("IT", "Italiano"),
)


def T(name, *texts):  # noqa: N802 - short on purpose, one per row
    return (name, texts)


FIXED = [
    T("kTituloApp", "cantrelo", "cantrelo", "cantrelo", "cantrelo", "cantrelo", "cantrelo"),
    T(
        "kLemaApp",
        "Ear training for musical intervals",
        "Entrenamiento auditivo de intervalos",
        "Entraînement de l'oreille aux intervalles",
        "Gehörbildung für Intervalle",
        "Treino auditivo de intervalos",
        "Allenamento dell'orecchio sugli intervalli",
    ),
    T("kTituloIdiomas", "Language", "Idioma", "Langue", "Sprache", "Idioma", "Lingua"),
    T(
        "kIdiomaActual",
        "(current language)",
        "(idioma actual)",
        "(langue actuelle)",
        "(aktuelle Sprache)",
        "(idioma atual)",
        "(lingua attuale)",
    ),
    T("kCerrarIdiomas", "Done", "Aceptar", "Valider", "Fertig", "Concluir", "Fatto"),
    T("kIdiomaEtiqueta", "Language", "Idioma", "Langue", "Sprache", "Idioma", "Lingua"),
    T("kIrPersonalizar", "Train", "Entrenar", "S'entraîner", "Üben", "Treinar", "Allenati"),
    T("kTituloEscuchar", "Listen", "Escuchar", "Écouter", "Anhören", "Ouvir", "Ascolta"),
    T("kResponder", "Answer", "Responder", "Répondre", "Antworten", "Responder", "Rispondi"),
    T("kTituloEntrenar", "Your answers", "Tus respuestas", "Vos réponses", "Deine Antworten", "Suas respostas", "Le tue risposte"),
    T("kPreguntas", "Questions", "Preguntas", "Questions", "Fragen", "Perguntas", "Domande"),
    T("kRespuestas", "Intervals", "Intervalos", "Intervalles", "Intervalle", "Intervalos", "Intervalli"),
    T("kBien", "Right", "Bien", "Justes", "Richtig", "Acertos", "Giuste"),
    T("kMal", "Wrong", "Mal", "Fausses", "Falsch", "Erros", "Sbagliate"),
    T("kNuevoExamen", "New exam", "Nuevo examen", "Nouveau test", "Neuer Test", "Novo teste", "Nuovo test"),
    T(
        "kAyudaRespuesta",
        "Tap an interval, then the questions it answers.",
        "Toca un intervalo y luego las preguntas que responde.",
        "Touchez un intervalle, puis ses questions.",
        "Tippe auf ein Intervall, dann auf seine Fragen.",
        "Toque num intervalo e depois nas perguntas dele.",
        "Tocca un intervallo, poi le domande a cui risponde.",
    ),
]

# Navigation, the top menu, the theory pages and their links (kAtras onwards).
NAVIGATION = [
    T("kAtras", "‹ Back", "‹ Atrás", "‹ Retour", "‹ Zurück", "‹ Voltar", "‹ Indietro"),
    T("kCaptura", "Screenshot", "Captura", "Capture", "Bildschirmfoto", "Captura", "Schermata"),
    T("kIrTeoria", "Theory", "Teoría", "Théorie", "Theorie", "Teoria", "Teoria"),
    T(
        "kTituloTeoria",
        "Theory of intervals",
        "Teoría de los intervalos",
        "Théorie des intervalles",
        "Intervalllehre",
        "Teoria dos intervalos",
        "Teoria degli intervalli",
    ),
    T(
        "kAyudaTeoria",
        "Thirteen short pages, best read in order.",
        "Trece páginas breves; mejor leerlas en orden.",
        "Treize pages courtes, à lire de préférence dans l'ordre.",
        "Dreizehn kurze Seiten, am besten der Reihe nach.",
        "Treze páginas curtas, de preferência lidas em ordem.",
        "Tredici pagine brevi, meglio se lette in ordine.",
    ),
    T("kAnteriorTeoria", "‹ Previous", "‹ Anterior", "‹ Précédente", "‹ Vorherige", "‹ Anterior", "‹ Precedente"),
    T("kSiguienteTeoria", "Next ›", "Siguiente ›", "Suivante ›", "Nächste ›", "Próxima ›", "Successiva ›"),
    T(
        "kEnlacesTitulo",
        "Further reading",
        "Para saber más",
        "Pour aller plus loin",
        "Zum Weiterlesen",
        "Para saber mais",
        "Per saperne di più",
    ),
    T(
        "kEnlaceIntervalos",
        "Intervals on Wikipedia",
        "Intervalos en Wikipedia",
        "Les intervalles sur Wikipédia",
        "Intervalle auf Wikipedia",
        "Intervalos na Wikipédia",
        "Gli intervalli su Wikipedia",
    ),
    T(
        "kEnlaceOido",
        "Interval ear training",
        "Ejercicios de oído\n(en inglés)",
        "Exercices d'oreille\n(en anglais)",
        "Gehörübungen\n(auf Englisch)",
        "Exercícios de ouvido\n(em inglês)",
        "Esercizi per l'orecchio\n(in inglese)",
    ),
]

# The 13 theory pages: (title, text), each a row of all the languages. Note names
# are those each language's students read: Do Ré Mi (FR), C D E … H (DE, H being
# B natural, Cis/Es for the altered ones, c¹ = middle C), Dó Ré Mi (PT), Do Re Mi
# (IT); page 12 names songs known where each language is spoken.
THEORY_PAGES = [
    (
        T(
            "kTeoria1Titulo",
            "What is an interval?",
            "¿Qué es un intervalo?",
            "Qu'est-ce qu'un intervalle ?",
            "Was ist ein Intervall?",
            "O que é um intervalo?",
            "Che cos'è un intervallo?",
        ),
        T(
            "kTeoria1Texto",
            "An interval is the distance in pitch between two notes. When you hear C and then A, the gap between them is the interval. It stays the same whether you play it on the piano, on the guitar or sing it, and whether it starts on a low note or a high one.\n\nIntervals are the building blocks of music: a melody is a chain of intervals, and a chord is several intervals sounding at once. If you can recognise them by ear, you can sing what you read in a score, write down what you hear and find a tune on your instrument without guessing.\n\nEvery interval has a two-part name: a number (second, third, fourth...) and a quality (major, minor, perfect...). The next pages explain both. The smallest distance in Western music is the semitone, the step between two neighbouring keys on the piano.\n\nThe two notes can sound one after the other (melodic: ↑ rising, ↓ falling) or together (harmonic, ≡); the app marks every question this way, and page 10 tells more.",
            "Un intervalo es la distancia de altura entre dos notas. Si oyes Do y después La, el espacio que hay entre ellas es el intervalo. Es el mismo tanto si lo tocas al piano o a la guitarra como si lo cantas, y tanto si empieza en una nota grave como en una aguda.\n\nLos intervalos son los ladrillos de la música: una melodía es una cadena de intervalos, y un acorde, varios intervalos que suenan a la vez. Si los reconoces de oído, podrás cantar lo que lees en una partitura, escribir lo que oyes y encontrar una melodía en tu instrumento sin ir a tientas.\n\nCada intervalo tiene un nombre de dos partes: un número (segunda, tercera, cuarta...) y una calidad (mayor, menor, justa...). Las páginas siguientes explican ambos. La distancia más pequeña de la música occidental es el semitono, la que hay entre dos teclas vecinas del piano.\n\nLas dos notas pueden sonar una tras otra (intervalo melódico: ↑ ascendente, ↓ descendente) o a la vez (armónico, ≡); la aplicación marca así cada pregunta, y la página 10 lo explica mejor.",
            "Un intervalle est la distance de hauteur entre deux notes. Quand vous entendez Do puis La, l'écart qui les sépare est l'intervalle. Il reste le même que vous le jouiez au piano ou à la guitare ou que vous le chantiez, et qu'il commence sur une note grave ou aiguë.\n\nLes intervalles sont les briques de la musique : une mélodie est une suite d'intervalles, et un accord, plusieurs intervalles qui sonnent ensemble. Si vous les reconnaissez à l'oreille, vous pourrez chanter ce que vous lisez sur une partition, noter ce que vous entendez et retrouver un air sur votre instrument sans tâtonner.\n\nChaque intervalle porte un nom en deux parties : un nombre (seconde, tierce, quarte…) et une qualité (majeure, mineure, juste…). Les pages suivantes expliquent l'un et l'autre. La plus petite distance de la musique occidentale est le demi-ton, l'écart entre deux touches voisines du piano.\n\nLes deux notes peuvent sonner l'une après l'autre (intervalle mélodique : ↑ ascendant, ↓ descendant) ou ensemble (harmonique, ≡) ; l'application marque ainsi chaque question, et la page 10 en dit plus.",
            "Ein Intervall ist der Abstand der Tonhöhe zwischen zwei Tönen. Hörst du C und danach A, dann ist der Abstand zwischen ihnen das Intervall. Es bleibt dasselbe, ob du es auf dem Klavier oder der Gitarre spielst oder singst und ob es auf einem tiefen oder einem hohen Ton beginnt.\n\nIntervalle sind die Bausteine der Musik: Eine Melodie ist eine Kette von Intervallen, ein Akkord besteht aus mehreren Intervallen, die gleichzeitig erklingen. Wenn du sie nach Gehör erkennst, kannst du singen, was du in den Noten liest, aufschreiben, was du hörst, und eine Melodie auf deinem Instrument finden, ohne zu raten.\n\nJedes Intervall hat einen zweiteiligen Namen: eine Zahl (Sekunde, Terz, Quarte …) und eine Qualität (groß, klein, rein …). Die nächsten Seiten erklären beides. Der kleinste Abstand in der westlichen Musik ist der Halbton, der Schritt zwischen zwei benachbarten Tasten auf dem Klavier.\n\nDie zwei Töne können nacheinander erklingen (melodisch: ↑ aufwärts, ↓ abwärts) oder zusammen (harmonisch, ≡); so kennzeichnet die App jede Frage, mehr dazu auf Seite 10.",
            "Um intervalo é a distância de altura entre duas notas. Quando você ouve Dó e depois Lá, o espaço entre elas é o intervalo. Ele é o mesmo quer você o toque no piano ou no violão, quer o cante, e quer ele comece numa nota grave ou numa aguda.\n\nOs intervalos são os tijolos da música: uma melodia é uma sequência de intervalos, e um acorde, vários intervalos soando ao mesmo tempo. Se você os reconhece de ouvido, consegue cantar o que lê numa partitura, escrever o que ouve e achar uma melodia no seu instrumento sem ficar adivinhando.\n\nTodo intervalo tem um nome em duas partes: um número (segunda, terça, quarta…) e uma qualidade (maior, menor, justa…). As próximas páginas explicam os dois. A menor distância da música ocidental é o semitom, o passo entre duas teclas vizinhas do piano.\n\nAs duas notas podem soar uma depois da outra (intervalo melódico: ↑ ascendente, ↓ descendente) ou juntas (harmônico, ≡); o aplicativo marca assim cada pergunta, e a página 10 explica melhor.",
            "Un intervallo è la distanza di altezza tra due note. Quando senti Do e poi La, lo spazio che le separa è l'intervallo. Resta lo stesso sia che tu lo suoni al pianoforte o alla chitarra sia che tu lo canti, e sia che parta da una nota grave sia da una acuta.\n\nGli intervalli sono i mattoni della musica: una melodia è una catena di intervalli, un accordo è fatto di più intervalli che suonano insieme. Se li riconosci a orecchio, puoi cantare ciò che leggi su uno spartito, scrivere ciò che ascolti e trovare una melodia sul tuo strumento senza andare a tentoni.\n\nOgni intervallo ha un nome in due parti: un numero (seconda, terza, quarta…) e una qualità (maggiore, minore, giusto…). Le pagine seguenti spiegano l'uno e l'altra. La distanza più piccola della musica occidentale è il semitono, quella fra due tasti vicini del pianoforte.\n\nLe due note possono suonare una dopo l'altra (intervallo melodico: ↑ ascendente, ↓ discendente) o insieme (armonico, ≡); l'app segna così ogni domanda, e la pagina 10 ne parla meglio.",
        ),
    ),
    (
        T(
            "kTeoria2Titulo",
            "Counting an interval’s number",
            "Contar el número de un intervalo",
            "Compter le nombre d'un intervalle",
            "Intervalle abzählen",
            "Como contar o número de um intervalo",
            "Contare il numero di un intervallo",
        ),
        T(
            "kTeoria2Texto",
            "The number of an interval is found by counting letter names, including both ends. From C up to G: C (1), D (2), E (3), F (4), G (5), so C–G is a fifth. From E up to C: E, F, G, A, B, C makes six, a sixth. Two notes on the same pitch form a unison (1); two notes that span eight letters, an octave (8).\n\nOn the staff it is easy to see, because every line and every space is one step. From one line to the next is a third; skip a line and it is a fifth. A second is always a line and the space right next to it.\n\nSharps and flats never change the number. C–E, C–E♭ and C♯–E are all thirds, because the letters are the same. What they change is the quality, which you will meet on page 7.",
            "El número de un intervalo se obtiene contando los nombres de las notas, incluidas las dos de los extremos. De Do a Sol ascendente: Do (1), Re (2), Mi (3), Fa (4), Sol (5); Do–Sol es una quinta. De Mi a Do ascendente: Mi, Fa, Sol, La, Si, Do suman seis, una sexta. Dos notas a la misma altura forman un unísono (1); si abarcan ocho notas, una octava (8).\n\nEn el pentagrama se ve enseguida, porque cada línea y cada espacio es un grado. De una línea a la siguiente hay una tercera; si te saltas una línea, una quinta. Una segunda es siempre una línea y el espacio contiguo.\n\nLos sostenidos y los bemoles no cambian el número. Do–Mi, Do–Mi♭ y Do♯–Mi son terceras, porque los nombres de las notas son los mismos. Lo que cambia es la calidad, que verás en la página 7.",
            "Le nombre d'un intervalle se trouve en comptant les noms des notes, les deux extrêmes compris. De Do à Sol en montant : Do (1), Ré (2), Mi (3), Fa (4), Sol (5) ; Do–Sol est donc une quinte. De Mi à Do en montant : Mi, Fa, Sol, La, Si, Do font six, une sixte. Deux notes à la même hauteur forment un unisson (1) ; deux notes qui couvrent huit noms, une octave (8).\n\nSur la portée, cela se voit tout de suite, car chaque ligne et chaque interligne est un degré. D'une ligne à la suivante, il y a une tierce ; si l'on saute une ligne, une quinte. Une seconde est toujours une ligne et l'interligne juste à côté.\n\nLes dièses et les bémols ne changent jamais le nombre. Do–Mi, Do–Mi♭ et Do♯–Mi sont toutes des tierces, parce que les noms des notes sont les mêmes. Ce qui change, c'est la qualité, que vous découvrirez à la page 7.",
            "Die Zahl eines Intervalls findest du, indem du die Tonnamen abzählst, beide Randtöne mitgezählt. Von C aufwärts bis G: C (1), D (2), E (3), F (4), G (5) – C–G ist also eine Quinte. Von E aufwärts bis C: E, F, G, A, H, C ergibt sechs, eine Sexte. Zwei Töne auf derselben Höhe bilden eine Prime (1); zwei Töne, die acht Tonnamen umspannen, eine Oktave (8).\n\nIm Notensystem sieht man das sofort, denn jede Linie und jeder Zwischenraum ist eine Stufe. Von einer Linie zur nächsten ist es eine Terz; überspringst du eine Linie, eine Quinte. Eine Sekunde ist immer eine Linie und der Zwischenraum direkt daneben.\n\nVersetzungszeichen (♯ und ♭) ändern die Zahl nie. C–E, C–Es und Cis–E sind alles Terzen, weil die Stammtöne dieselben sind. Was sich ändert, ist die Qualität, die du auf Seite 7 kennenlernst.",
            "O número de um intervalo se obtém contando os nomes das notas, incluindo as duas das pontas. De Dó a Sol, subindo: Dó (1), Ré (2), Mi (3), Fá (4), Sol (5); Dó–Sol é uma quinta. De Mi a Dó, subindo: Mi, Fá, Sol, Lá, Si, Dó somam seis, uma sexta. Duas notas na mesma altura formam um uníssono (1); duas notas que abrangem oito nomes, uma oitava (8).\n\nNa pauta isso se vê na hora, porque cada linha e cada espaço é um grau. De uma linha à seguinte há uma terça; pulando uma linha, uma quinta. Uma segunda é sempre uma linha e o espaço logo ao lado.\n\nSustenidos e bemóis nunca mudam o número. Dó–Mi, Dó–Mi♭ e Dó♯–Mi são todas terças, porque os nomes das notas são os mesmos. O que muda é a qualidade, que você verá na página 7.",
            "Il numero di un intervallo si trova contando i nomi delle note, comprese le due estreme. Da Do a Sol salendo: Do (1), Re (2), Mi (3), Fa (4), Sol (5); Do–Sol è quindi una quinta. Da Mi a Do salendo: Mi, Fa, Sol, La, Si, Do fanno sei, una sesta. Due note alla stessa altezza formano un unisono (1); due note che abbracciano otto nomi, un'ottava (8).\n\nSul pentagramma si vede subito, perché ogni rigo e ogni spazio è un grado. Da un rigo al successivo c'è una terza; saltando un rigo, una quinta. Una seconda è sempre un rigo e lo spazio subito accanto.\n\nDiesis e bemolle non cambiano mai il numero. Do–Mi, Do–Mi♭ e Do♯–Mi sono tutte terze, perché i nomi delle note sono gli stessi. Cambia invece la qualità, che incontrerai a pagina 7.",
        ),
    ),
    (
        T(
            "kTeoria3Titulo",
            "Seconds and thirds",
            "Segundas y terceras",
            "Secondes et tierces",
            "Sekunden und Terzen",
            "Segundas e terças",
            "Seconde e terze",
        ),
        T(
            "kTeoria3Texto",
            "Seconds join neighbouring notes. A minor second (m2) is one semitone, such as E–F or B–C; it sounds tight and tense. A major second (M2) is two semitones, a whole tone, such as C–D; it is the ordinary step of a scale and feels like walking.\n\nThirds skip one note. A minor third (m3) has three semitones, like A–C or E–G; a major third (M3) has four, like C–E or F–A. Played together, both sound smooth and sweet. The major third has a bright, open colour; the minor third a softer, darker one. Every major and minor chord is built by stacking these two thirds.\n\nWhen you hear a step, ask yourself: a half step (m2) or a whole step (M2)? When you hear a small leap: bright (M3) or dark (m3)?",
            "Las segundas unen notas vecinas. La segunda menor (m2) mide un semitono, como Mi–Fa o Si–Do; suena apretada y tensa. La segunda mayor (M2) mide dos semitonos, un tono, como Do–Re; es el paso habitual de una escala, como al caminar.\n\nLas terceras saltan una nota. La tercera menor (m3) tiene tres semitonos, como La–Do o Mi–Sol; la tercera mayor (M3), cuatro, como Do–Mi o Fa–La. Tocadas a la vez, las dos suenan suaves y agradables. La tercera mayor tiene un color luminoso y abierto; la menor, uno más suave y oscuro. Todo acorde mayor o menor se forma superponiendo estas dos terceras.\n\nCuando oigas un paso, pregúntate: ¿un semitono (m2) o un tono (M2)? Cuando oigas un salto pequeño: ¿luminoso (M3) u oscuro (m3)?",
            "Les secondes relient des notes voisines. La seconde mineure (m2) vaut un demi-ton, comme Mi–Fa ou Si–Do ; elle a un son serré et tendu. La seconde majeure (M2) vaut deux demi-tons, soit un ton, comme Do–Ré ; c'est le mouvement conjoint ordinaire d'une gamme, comme quand on marche.\n\nLes tierces sautent une note. La tierce mineure (m3) compte trois demi-tons, comme La–Do ou Mi–Sol ; la tierce majeure (M3) en compte quatre, comme Do–Mi ou Fa–La. Jouées ensemble, elles sonnent toutes deux douces et agréables. La tierce majeure a une couleur lumineuse et ouverte, la tierce mineure une couleur plus douce et plus sombre. Tout accord majeur ou mineur se construit en superposant ces deux tierces.\n\nQuand vous entendez un mouvement conjoint, demandez-vous : un demi-ton (m2) ou un ton (M2) ? Quand vous entendez un petit saut : lumineux (M3) ou sombre (m3) ?",
            "Sekunden verbinden benachbarte Töne. Die kleine Sekunde (m2) ist ein Halbton, etwa E–F oder H–C; sie klingt eng und gespannt. Die große Sekunde (M2) umfasst zwei Halbtöne, also einen Ganzton, etwa C–D; sie ist der gewöhnliche Schritt einer Tonleiter und fühlt sich an wie Gehen.\n\nTerzen überspringen einen Ton. Die kleine Terz (m3) hat drei Halbtöne, etwa A–C oder E–G; die große Terz (M3) hat vier, etwa C–E oder F–A. Zusammen gespielt klingen beide weich und angenehm. Die große Terz hat eine helle, offene Farbe, die kleine eine weichere, dunklere. Jeder Dur- und jeder Mollakkord entsteht, indem man diese beiden Terzen übereinanderschichtet.\n\nWenn du einen Schritt hörst, frag dich: Halbton (m2) oder Ganzton (M2)? Hörst du einen kleinen Sprung: hell (M3) oder dunkel (m3)?",
            "As segundas ligam notas vizinhas. A segunda menor (m2) mede um semitom, como Mi–Fá ou Si–Dó; soa apertada e tensa. A segunda maior (M2) mede dois semitons, um tom, como Dó–Ré; é o grau conjunto comum de uma escala, como quem caminha.\n\nAs terças pulam uma nota. A terça menor (m3) tem três semitons, como Lá–Dó ou Mi–Sol; a terça maior (M3) tem quatro, como Dó–Mi ou Fá–Lá. Tocadas juntas, as duas soam suaves e agradáveis. A terça maior tem uma cor luminosa e aberta; a menor, uma cor mais suave e escura. Todo acorde maior ou menor se forma empilhando essas duas terças.\n\nQuando ouvir um grau conjunto, pergunte-se: um semitom (m2) ou um tom (M2)? Quando ouvir um salto pequeno: luminoso (M3) ou escuro (m3)?",
            "Le seconde uniscono note vicine. La seconda minore (m2) misura un semitono, come Mi–Fa o Si–Do; suona stretta e tesa. La seconda maggiore (M2) misura due semitoni, cioè un tono, come Do–Re; è il grado congiunto normale di una scala, come quando si cammina.\n\nLe terze saltano una nota. La terza minore (m3) ha tre semitoni, come La–Do o Mi–Sol; la terza maggiore (M3) ne ha quattro, come Do–Mi o Fa–La. Suonate insieme, entrambe risultano morbide e gradevoli. La terza maggiore ha un colore luminoso e aperto, la minore uno più morbido e scuro. Ogni accordo maggiore o minore si costruisce sovrapponendo queste due terze.\n\nQuando senti un grado congiunto, chiediti: un semitono (m2) o un tono (M2)? Quando senti un piccolo salto: luminoso (M3) o scuro (m3)?",
        ),
    ),
    (
        T(
            "kTeoria4Titulo",
            "Fourths, fifths and the tritone",
            "Cuartas, quintas y el tritono",
            "Quartes, quintes et triton",
            "Quarten, Quinten und der Tritonus",
            "Quartas, quintas e o trítono",
            "Quarte, quinte e il tritono",
        ),
        T(
            "kTeoria4Texto",
            "A perfect fourth (P4) spans five semitones, such as C–F or G–C. A perfect fifth (P5) spans seven, such as C–G or D–A. Both sound open and stable, a little hollow. After the octave, the fifth is the most solid interval of all; the fourth sounds like a call to attention.\n\nBetween them lies the tritone: six semitones, exactly half an octave, made of three whole tones. It sounds restless and seems to want to move on. The same sound can be written in two ways: F–B is an augmented fourth (A4), because F to B spans four letters; F–C♭ is a diminished fifth (d5), five letters. On the piano they are the same keys; the spelling decides the name. The app writes the tritone A4, and A11 one octave wider.\n\nTo tell P4 from P5, sing up the scale from the lower note to the upper one: four notes or five?",
            "La cuarta justa (P4) abarca cinco semitonos, como Do–Fa o Sol–Do. La quinta justa (P5) abarca siete, como Do–Sol o Re–La. Las dos suenan abiertas y estables, algo huecas. Después de la octava, la quinta es el intervalo más firme; la cuarta suena a llamada o a toque de atención.\n\nEntre ambas está el tritono: seis semitonos, justo la mitad de la octava, formado por tres tonos enteros. Suena inquieto y parece querer moverse. El mismo sonido se escribe de dos maneras: Fa–Si es una cuarta aumentada (A4), porque de Fa a Si hay cuatro notas; Fa–Do♭ es una quinta disminuida (d5), cinco notas. En el piano son las mismas teclas; la escritura decide el nombre. La aplicación escribe el tritono A4, y A11 una octava más amplio.\n\nPara distinguir P4 de P5, canta la escala desde la nota grave hasta la aguda: ¿cuatro notas o cinco?",
            "La quarte juste (P4) couvre cinq demi-tons, comme Do–Fa ou Sol–Do. La quinte juste (P5) en couvre sept, comme Do–Sol ou Ré–La. Toutes deux ont un son ouvert et stable, un peu creux. Après l'octave, la quinte est l'intervalle le plus solide ; la quarte sonne comme un appel.\n\nEntre les deux se trouve le triton : six demi-tons, exactement la moitié de l'octave, soit trois tons entiers. Il sonne instable et semble vouloir aller plus loin. Le même son s'écrit de deux façons : Fa–Si est une quarte augmentée (A4), car de Fa à Si il y a quatre noms de notes ; Fa–Do♭ est une quinte diminuée (d5), cinq noms. Au piano, ce sont les mêmes touches ; c'est l'écriture qui décide du nom. L'application écrit le triton A4, et A11 une octave plus large.\n\nPour distinguer P4 de P5, chantez la gamme de la note grave jusqu'à la note aiguë : quatre notes ou cinq ?",
            "Die reine Quarte (P4) umfasst fünf Halbtöne, etwa C–F oder G–C. Die reine Quinte (P5) umfasst sieben, etwa C–G oder D–A. Beide klingen offen und stabil, ein wenig hohl. Nach der Oktave ist die Quinte das festeste Intervall überhaupt; die Quarte klingt wie ein Signalruf.\n\nDazwischen liegt der Tritonus: sechs Halbtöne, genau eine halbe Oktave, aus drei Ganztönen gebaut. Er klingt unruhig und scheint weiterzuwollen. Derselbe Klang lässt sich auf zwei Arten schreiben: F–H ist eine übermäßige Quarte (A4), denn von F bis H sind es vier Tonnamen; F–Ces ist eine verminderte Quinte (d5), fünf Tonnamen. Auf dem Klavier sind es dieselben Tasten; die Schreibweise entscheidet über den Namen. Die App schreibt den Tritonus A4, eine Oktave weiter A11.\n\nUm P4 von P5 zu unterscheiden, sing die Tonleiter vom unteren bis zum oberen Ton hinauf: vier Töne oder fünf?",
            "A quarta justa (P4) abrange cinco semitons, como Dó–Fá ou Sol–Dó. A quinta justa (P5) abrange sete, como Dó–Sol ou Ré–Lá. As duas soam abertas e estáveis, um pouco ocas. Depois da oitava, a quinta é o intervalo mais firme de todos; a quarta soa como um chamado.\n\nEntre elas fica o trítono: seis semitons, exatamente meia oitava, formado por três tons inteiros. Soa inquieto e parece querer seguir adiante. O mesmo som se escreve de duas maneiras: Fá–Si é uma quarta aumentada (A4), porque de Fá a Si há quatro nomes de notas; Fá–Dó♭ é uma quinta diminuta (d5), cinco nomes. No piano são as mesmas teclas; a escrita decide o nome. O aplicativo escreve o trítono A4, e A11 uma oitava acima.\n\nPara distinguir P4 de P5, cante a escala da nota grave até a aguda: quatro notas ou cinco?",
            "La quarta giusta (P4) comprende cinque semitoni, come Do–Fa o Sol–Do. La quinta giusta (P5) ne comprende sette, come Do–Sol o Re–La. Entrambe suonano aperte e stabili, un po' vuote. Dopo l'ottava, la quinta è l'intervallo più solido di tutti; la quarta suona come un richiamo.\n\nFra le due si trova il tritono: sei semitoni, esattamente metà ottava, formati da tre toni interi. Suona inquieto e sembra voler andare avanti. Lo stesso suono si scrive in due modi: Fa–Si è una quarta aumentata (A4), perché da Fa a Si ci sono quattro nomi di note; Fa–Do♭ è una quinta diminuita (d5), cinque nomi. Sul pianoforte i tasti sono gli stessi; è la scrittura a decidere il nome. L'app scrive il tritono A4, e A11 un'ottava più ampio.\n\nPer distinguere P4 da P5, canta la scala dalla nota grave fino a quella acuta: quattro note o cinque?",
        ),
    ),
    (
        T(
            "kTeoria5Titulo",
            "Sixths and sevenths",
            "Sextas y séptimas",
            "Sixtes et septièmes",
            "Sexten und Septimen",
            "Sextas e sétimas",
            "Seste e settime",
        ),
        T(
            "kTeoria5Texto",
            "Sixths are wide but still sweet. A minor sixth (m6) has eight semitones, such as E–C or A–F; a major sixth (M6) has nine, such as C–A or G–E. The major sixth sounds warm and open, the minor sixth more tender and wistful. A sixth is a third turned upside down (page 8), which is why it keeps that sweetness.\n\nSevenths fall one step short of the octave and sound tense, as if they wanted to go on. A minor seventh (m7) has ten semitones, such as D–C or G–F; it gives the dominant seventh chord its colour, with a bluesy pull. A major seventh (M7) has eleven, such as C–B, only a semitone below the octave, and sounds sharp and biting.\n\nTry this: imagine the octave above the lower note. If the upper note stops just short of it, you are hearing a seventh.",
            "Las sextas son amplias, pero siguen sonando dulces. La sexta menor (m6) tiene ocho semitonos, como Mi–Do o La–Fa; la sexta mayor (M6), nueve, como Do–La o Sol–Mi. La sexta mayor suena cálida y abierta; la menor, más tierna y nostálgica. La sexta es una tercera invertida (página 8), y por eso conserva su dulzura.\n\nLas séptimas se quedan a un paso de la octava y suenan tensas, como si quisieran seguir. La séptima menor (m7) tiene diez semitonos, como Re–Do o Sol–Fa; da su color al acorde de séptima de dominante, con un aire de blues. La séptima mayor (M7) tiene once, como Do–Si, a solo un semitono de la octava, y suena áspera y punzante.\n\nPrueba esto: imagina la octava por encima de la nota grave. Si la nota aguda se queda justo antes de llegar, es una séptima.",
            "Les sixtes sont larges mais restent douces. La sixte mineure (m6) compte huit demi-tons, comme Mi–Do ou La–Fa ; la sixte majeure (M6) en compte neuf, comme Do–La ou Sol–Mi. La sixte majeure sonne chaleureuse et ouverte, la sixte mineure plus tendre et mélancolique. Une sixte est une tierce renversée (page 8) : c'est pourquoi elle garde cette douceur.\n\nLes septièmes s'arrêtent un degré avant l'octave et sonnent tendues, comme si elles voulaient continuer. La septième mineure (m7) compte dix demi-tons, comme Ré–Do ou Sol–Fa ; elle donne sa couleur à l'accord de septième de dominante, avec un petit air de blues. La septième majeure (M7) en compte onze, comme Do–Si, à un demi-ton seulement de l'octave, et sonne âpre et mordante.\n\nEssayez ceci : imaginez l'octave au-dessus de la note grave. Si la note aiguë s'arrête juste avant, vous entendez une septième.",
            "Sexten sind weit, klingen aber noch süß. Die kleine Sexte (m6) hat acht Halbtöne, etwa E–C oder A–F; die große Sexte (M6) hat neun, etwa C–A oder G–E. Die große Sexte klingt warm und offen, die kleine zärtlicher und etwas wehmütig. Eine Sexte ist eine umgekehrte Terz (Seite 8), deshalb behält sie diese Süße.\n\nSeptimen bleiben eine Stufe unter der Oktave stehen und klingen gespannt, als wollten sie weiter. Die kleine Septime (m7) hat zehn Halbtöne, etwa D–C oder G–F; sie gibt dem Dominantseptakkord seine Farbe, mit einem Hauch von Blues. Die große Septime (M7) hat elf, etwa C–H, nur einen Halbton unter der Oktave, und klingt scharf und beißend.\n\nProbier Folgendes: Stell dir die Oktave über dem tieferen Ton vor. Bleibt der obere Ton knapp davor stehen, hörst du eine Septime.",
            "As sextas são amplas, mas continuam doces. A sexta menor (m6) tem oito semitons, como Mi–Dó ou Lá–Fá; a sexta maior (M6) tem nove, como Dó–Lá ou Sol–Mi. A sexta maior soa calorosa e aberta; a menor, mais terna e nostálgica. A sexta é uma terça invertida (página 8), e por isso conserva essa doçura.\n\nAs sétimas param um grau antes da oitava e soam tensas, como se quisessem continuar. A sétima menor (m7) tem dez semitons, como Ré–Dó ou Sol–Fá; ela dá a cor do acorde de sétima da dominante, com um jeito de blues. A sétima maior (M7) tem onze, como Dó–Si, a apenas um semitom da oitava, e soa áspera e cortante.\n\nExperimente: imagine a oitava acima da nota grave. Se a nota aguda para logo antes dela, você está ouvindo uma sétima.",
            "Le seste sono ampie ma restano dolci. La sesta minore (m6) ha otto semitoni, come Mi–Do o La–Fa; la sesta maggiore (M6) ne ha nove, come Do–La o Sol–Mi. La sesta maggiore suona calda e aperta, la minore più tenera e malinconica. Una sesta è una terza rivoltata (pagina 8), ed è per questo che ne conserva la dolcezza.\n\nLe settime si fermano un grado prima dell'ottava e suonano tese, come se volessero proseguire. La settima minore (m7) ha dieci semitoni, come Re–Do o Sol–Fa; dà il suo colore all'accordo di settima di dominante, con un sapore blues. La settima maggiore (M7) ne ha undici, come Do–Si, a un solo semitono dall'ottava, e suona aspra e pungente.\n\nProva così: immagina l'ottava sopra la nota grave. Se la nota acuta si ferma appena prima, stai ascoltando una settima.",
        ),
    ),
    (
        T("kTeoria6Titulo", "The octave", "La octava", "L'octave", "Die Oktave", "A oitava", "L'ottava"),
        T(
            "kTeoria6Texto",
            "An octave (P8) spans twelve semitones, from one note to the next note with the same name: C4 to C5, A3 to A4. The upper note vibrates exactly twice as fast as the lower one, so the two blend almost into a single sound. That is why, when men and women sing “the same” tune, they are often an octave apart without noticing.\n\nThe octave frames all the other intervals. Every simple interval fits inside it, and its twelve semitones are the twelve notes of the chromatic scale before the names start again.\n\nAn octave is usually easy to hear; the risk is mistaking it for a unison or for its close neighbours, the major seventh (one semitone less) and the minor ninth (one semitone more). A true octave sounds hollow and perfectly calm, never rough.",
            "La octava (P8) abarca doce semitonos, de una nota a la siguiente del mismo nombre: de un Do al Do siguiente, de un La al La siguiente. La nota aguda vibra exactamente al doble de velocidad que la grave, así que las dos se funden casi en un solo sonido. Por eso, cuando hombres y mujeres cantan «la misma» melodía, suelen estar a una octava sin darse cuenta.\n\nLa octava es el marco de los demás intervalos. Todos los intervalos simples caben dentro de ella, y sus doce semitonos son las doce notas de la escala cromática antes de que los nombres se repitan.\n\nReconocer una octava suele ser fácil; el riesgo es confundirla con el unísono o con sus vecinas, la séptima mayor (un semitono menos) y la novena menor (un semitono más). Una octava verdadera suena hueca y en calma, nunca áspera.",
            "L'octave (P8) couvre douze demi-tons, d'une note à la note suivante de même nom : d'un Do au Do suivant, d'un La au La suivant. La note aiguë vibre exactement deux fois plus vite que la grave, si bien que les deux se fondent presque en un seul son. C'est pourquoi, quand des hommes et des femmes chantent « le même » air, ils sont souvent à l'octave sans s'en rendre compte.\n\nL'octave sert de cadre à tous les autres intervalles. Chaque intervalle simple y tient, et ses douze demi-tons sont les douze notes de la gamme chromatique avant que les noms ne recommencent.\n\nUne octave est en général facile à entendre ; le risque est de la confondre avec l'unisson ou avec ses proches voisines, la septième majeure (un demi-ton de moins) et la neuvième mineure (un demi-ton de plus). Une vraie octave a un son creux et parfaitement calme, jamais rugueux.",
            "Die Oktave (P8) umfasst zwölf Halbtöne, von einem Ton zum nächsten Ton gleichen Namens: c¹ bis c², a bis a¹. Der obere Ton schwingt genau doppelt so schnell wie der untere, deshalb verschmelzen beide fast zu einem einzigen Klang. Darum singen Männer und Frauen „dieselbe“ Melodie oft im Oktavabstand, ohne es zu merken.\n\nDie Oktave ist der Rahmen für alle anderen Intervalle. Jedes einfache Intervall passt in sie hinein, und ihre zwölf Halbtöne sind die zwölf Töne der chromatischen Tonleiter, bevor die Namen von vorn beginnen.\n\nEine Oktave ist meist leicht zu hören; die Gefahr ist, sie mit der Prime zu verwechseln oder mit ihren nahen Nachbarn, der großen Septime (einen Halbton weniger) und der kleinen None (einen Halbton mehr). Eine echte Oktave klingt hohl und vollkommen ruhig, nie rau.",
            "A oitava (P8) abrange doze semitons, de uma nota até a seguinte de mesmo nome: de um Dó ao Dó seguinte, de um Lá ao Lá seguinte. A nota aguda vibra exatamente duas vezes mais rápido que a grave, e por isso as duas quase se fundem num só som. É por isso que, quando homens e mulheres cantam “a mesma” melodia, muitas vezes estão a uma oitava de distância sem perceber.\n\nA oitava é a moldura de todos os outros intervalos. Todo intervalo simples cabe dentro dela, e seus doze semitons são as doze notas da escala cromática antes de os nomes recomeçarem.\n\nUma oitava costuma ser fácil de ouvir; o risco é confundi-la com o uníssono ou com suas vizinhas próximas, a sétima maior (um semitom a menos) e a nona menor (um semitom a mais). Uma oitava verdadeira soa oca e perfeitamente calma, nunca áspera.",
            "L'ottava (P8) comprende dodici semitoni, da una nota alla successiva con lo stesso nome: da un Do al Do seguente, da un La al La seguente. La nota acuta vibra esattamente al doppio della velocità della grave, perciò le due si fondono quasi in un unico suono. Per questo, quando uomini e donne cantano «la stessa» melodia, spesso sono a distanza d'ottava senza accorgersene.\n\nL'ottava è la cornice di tutti gli altri intervalli. Ogni intervallo semplice vi è contenuto, e i suoi dodici semitoni sono le dodici note della scala cromatica prima che i nomi ricomincino.\n\nDi solito l'ottava è facile da riconoscere; il rischio è confonderla con l'unisono o con le sue vicine, la settima maggiore (un semitono in meno) e la nona minore (un semitono in più). Una vera ottava suona vuota e perfettamente calma, mai ruvida.",
        ),
    ),
    (
        T(
            "kTeoria7Titulo",
            "Interval qualities",
            "La calidad de los intervalos",
            "La qualité des intervalles",
            "Intervallqualitäten",
            "A qualidade dos intervalos",
            "La qualità degli intervalli",
        ),
        T(
            "kTeoria7Texto",
            "The number tells how many letters an interval spans; the quality tells its exact size in semitones. Unisons, fourths, fifths and octaves are perfect (P). Seconds, thirds, sixths and sevenths come in two sizes: major (M) and, one semitone smaller, minor (m).\n\nMake a perfect or major interval one semitone wider and it becomes augmented (A); make a perfect or minor interval one semitone narrower and it becomes diminished (d). So D–A is P5, D–A♯ is A5 and D–A♭ is d5.\n\nThe app writes each interval as quality + number + direction: m = minor, M = major, P = perfect, A = augmented, d = diminished; ↑ ascending, ↓ descending, ≡ harmonic (both notes together). Mind the capital letter: “M3 ↓” is a major third going down, “m3 ↓” a minor one, and “P5 ≡” a perfect fifth sounded as a chord.",
            "El número dice cuántas notas abarca un intervalo; la calidad (o especie) dice su tamaño exacto en semitonos. Los unísonos, las cuartas, las quintas y las octavas son justos (P). Las segundas, terceras, sextas y séptimas pueden ser mayores (M) o, con un semitono menos, menores (m).\n\nSi un intervalo justo o mayor se amplía un semitono, pasa a ser aumentado (A); si un intervalo justo o menor se reduce un semitono, pasa a ser disminuido (d). Así, Re–La es P5, Re–La♯ es A5 y Re–La♭ es d5.\n\nLa aplicación escribe cada intervalo con siglas inglesas, calidad + número + dirección: m = menor (minor), M = mayor (major), P = justo (perfect), A = aumentado, d = disminuido (en clase, 3m, 3M, 4J); ↑ ascendente, ↓ descendente, ≡ armónico (las dos notas a la vez). Fíjate en la mayúscula: «M3 ↓» es una tercera mayor descendente; «m3 ↓», una menor, y «P5 ≡», una quinta justa tocada como acorde.",
            "Le nombre indique combien de noms de notes un intervalle couvre ; la qualité indique sa taille exacte en demi-tons. Les unissons, les quartes, les quintes et les octaves sont justes (P). Les secondes, les tierces, les sixtes et les septièmes existent en deux tailles : majeures (M) et, un demi-ton plus petites, mineures (m).\n\nÉlargissez d'un demi-ton un intervalle juste ou majeur : il devient augmenté (A) ; rétrécissez d'un demi-ton un intervalle juste ou mineur : il devient diminué (d). Ainsi, Ré–La est P5, Ré–La♯ est A5 et Ré–La♭ est d5.\n\nL'application écrit chaque intervalle avec des sigles anglais, qualité + nombre + direction : m = mineur (minor), M = majeur (major), P = juste (perfect), A = augmenté, d = diminué (en cours, 3m, 3M, 4J) ; ↑ ascendant, ↓ descendant, ≡ harmonique (les deux notes ensemble). Attention à la majuscule : « M3 ↓ » est une tierce majeure descendante, « m3 ↓ » une mineure, et « P5 ≡ » une quinte juste jouée en accord.",
            "Die Zahl sagt, wie viele Tonnamen ein Intervall umspannt; die Qualität sagt, wie groß es genau ist, in Halbtönen. Primen, Quarten, Quinten und Oktaven sind rein (P). Sekunden, Terzen, Sexten und Septimen gibt es in zwei Größen: groß (M) und, einen Halbton kleiner, klein (m).\n\nWird ein reines oder großes Intervall um einen Halbton erweitert, ist es übermäßig (A); wird ein reines oder kleines Intervall um einen Halbton verengt, ist es vermindert (d). So ist D–A eine P5, D–Ais eine A5 und D–As eine d5.\n\nDie App schreibt jedes Intervall mit englischen Kürzeln, Qualität + Zahl + Richtung: m = klein (englisch minor), M = groß (major), P = rein (perfect), A = übermäßig, d = vermindert; ↑ aufwärts, ↓ abwärts, ≡ harmonisch (beide Töne zugleich). m3, M3, P5, A4 und d5 sind also k3, g3, r5, ü4 und v5 aus dem Unterricht. Achte auf den Großbuchstaben: „M3 ↓“ ist eine große Terz abwärts, „m3 ↓“ eine kleine.",
            "O número diz quantos nomes de notas um intervalo abrange; a qualidade diz seu tamanho exato em semitons. Uníssonos, quartas, quintas e oitavas são justos (P). Segundas, terças, sextas e sétimas existem em dois tamanhos: maiores (M) e, com um semitom a menos, menores (m).\n\nSe um intervalo justo ou maior for ampliado em um semitom, passa a ser aumentado (A); se um intervalo justo ou menor for reduzido em um semitom, passa a ser diminuto (d). Assim, Ré–Lá é P5, Ré–Lá♯ é A5 e Ré–Lá♭ é d5.\n\nO aplicativo escreve cada intervalo com siglas em inglês, qualidade + número + direção: m = menor (minor), M = maior (major), P = justo (perfect), A = aumentado, d = diminuto (na aula, 3m, 3M, 4J); ↑ ascendente, ↓ descendente, ≡ harmônico (as duas notas juntas). Atenção à maiúscula: “M3 ↓” é uma terça maior descendente, “m3 ↓” uma terça menor, e “P5 ≡” uma quinta justa tocada como acorde.",
            "Il numero dice quanti nomi di note abbraccia un intervallo; la qualità (o specie) dice la sua ampiezza esatta in semitoni. Unisoni, quarte, quinte e ottave sono giusti (P). Seconde, terze, seste e settime esistono in due ampiezze: maggiori (M) e, con un semitono in meno, minori (m).\n\nSe un intervallo giusto o maggiore si allarga di un semitono, diventa aumentato (A); se un intervallo giusto o minore si restringe di un semitono, diventa diminuito (d). Così Re–La è P5, Re–La♯ è A5 e Re–La♭ è d5.\n\nL'app scrive ogni intervallo con sigle inglesi, qualità + numero + direzione: m = minore (minor), M = maggiore (major), P = giusto (perfect), A = aumentato, d = diminuito (a lezione, 3m, 3M, 4G); ↑ ascendente, ↓ discendente, ≡ armonico (le due note insieme). Attenzione alla maiuscola: «M3 ↓» è una terza maggiore discendente, «m3 ↓» una terza minore e «P5 ≡» una quinta giusta suonata come accordo.",
        ),
    ),
    (
        T("kTeoria8Titulo", "Inversion", "La inversión", "Le renversement", "Die Umkehrung", "A inversão", "Il rivolto"),
        T(
            "kTeoria8Texto",
            "To invert an interval, move its lower note up an octave (or its upper note down an octave), so that the two notes swap places. C–E, a major third, becomes E–C, a minor sixth.\n\nTwo simple rules give the new name. The numbers always add up to nine: a third becomes a sixth, a second a seventh, a fourth a fifth. The quality flips: major becomes minor, minor becomes major, augmented becomes diminished and diminished becomes augmented, while perfect stays perfect. So M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 and A4 ↔ d5.\n\nInversion is a great help to the ear, because an interval and its inversion share the same two note names and the same character: a consonance inverts to a consonance, a dissonance to a dissonance. If a wide interval puzzles you, think of its inversion: a minor sixth is easier to place once you hear it as a major third turned over.",
            "Para invertir un intervalo, sube una octava su nota grave (o baja una octava la aguda), de modo que las dos notas cambien de lugar. Do–Mi, una tercera mayor, se convierte en Mi–Do, una sexta menor.\n\nDos reglas sencillas dan el nuevo nombre. Los números siempre suman nueve: la tercera pasa a sexta, la segunda a séptima, la cuarta a quinta. La calidad se invierte: los intervalos mayores pasan a menores, los menores a mayores, los aumentados a disminuidos y los disminuidos a aumentados, mientras que los justos siguen siendo justos. Así, M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 y A4 ↔ d5.\n\nLa inversión ayuda mucho al oído, porque un intervalo y su inversión comparten las mismas dos notas y el mismo carácter: una consonancia se invierte en consonancia, y una disonancia, en disonancia. Si un intervalo amplio te cuesta, piensa en su inversión: una sexta menor se reconoce mejor cuando la oyes como una tercera mayor dada la vuelta.",
            "Pour renverser un intervalle, montez sa note grave d'une octave (ou descendez sa note aiguë d'une octave) : les deux notes échangent leur place. Do–Mi, une tierce majeure, devient Mi–Do, une sixte mineure.\n\nDeux règles simples donnent le nouveau nom. Les nombres font toujours neuf au total : une tierce devient une sixte, une seconde une septième, une quarte une quinte. La qualité s'inverse : majeur devient mineur, mineur devient majeur, augmenté devient diminué et diminué devient augmenté, tandis que juste reste juste. Ainsi, M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 et A4 ↔ d5.\n\nLe renversement aide beaucoup l'oreille, car un intervalle et son renversement ont les deux mêmes noms de notes et le même caractère : une consonance se renverse en consonance, une dissonance en dissonance. Si un grand intervalle vous laisse perplexe, pensez à son renversement : une sixte mineure se reconnaît plus facilement quand on l'entend comme une tierce majeure retournée.",
            "Um ein Intervall umzukehren, versetzt du seinen unteren Ton eine Oktave nach oben (oder den oberen eine Oktave nach unten), sodass die beiden Töne die Plätze tauschen. C–E, eine große Terz, wird zu E–C, einer kleinen Sexte.\n\nZwei einfache Regeln ergeben den neuen Namen. Die Zahlen ergeben zusammen immer neun: Aus der Terz wird eine Sexte, aus der Sekunde eine Septime, aus der Quarte eine Quinte. Die Qualität kehrt sich um: Groß wird klein, klein wird groß, übermäßig wird vermindert und vermindert wird übermäßig, rein bleibt rein. Also M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 und A4 ↔ d5.\n\nDie Umkehrung ist eine große Hilfe fürs Gehör, denn ein Intervall und seine Umkehrung haben dieselben zwei Tonnamen und denselben Charakter: Eine Konsonanz wird umgekehrt wieder eine Konsonanz, eine Dissonanz eine Dissonanz. Wenn dich ein weites Intervall verwirrt, denk an seine Umkehrung: Eine kleine Sexte ist leichter einzuordnen, wenn du sie als umgedrehte große Terz hörst.",
            "Para inverter um intervalo, suba sua nota grave uma oitava (ou desça a aguda uma oitava), de modo que as duas notas troquem de lugar. Dó–Mi, uma terça maior, vira Mi–Dó, uma sexta menor.\n\nDuas regras simples dão o novo nome. Os números sempre somam nove: a terça vira sexta, a segunda vira sétima, a quarta vira quinta. A qualidade se inverte: maior vira menor, menor vira maior, aumentado vira diminuto e diminuto vira aumentado, enquanto justo continua justo. Assim, M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 e A4 ↔ d5.\n\nA inversão ajuda muito o ouvido, porque um intervalo e sua inversão têm os mesmos dois nomes de notas e o mesmo caráter: uma consonância se inverte em consonância, e uma dissonância, em dissonância. Se um intervalo amplo deixar você em dúvida, pense na inversão: uma sexta menor fica mais fácil de reconhecer quando você a ouve como uma terça maior virada ao contrário.",
            "Per rivoltare un intervallo si porta la nota grave un'ottava sopra (oppure la nota acuta un'ottava sotto), così che le due note si scambino di posto. Do–Mi, una terza maggiore, diventa Mi–Do, una sesta minore.\n\nDue regole semplici danno il nuovo nome. I numeri sommati fanno sempre nove: la terza diventa sesta, la seconda settima, la quarta quinta. La qualità si capovolge: maggiore diventa minore, minore diventa maggiore, aumentato diventa diminuito e diminuito diventa aumentato, mentre giusto resta giusto. Quindi M3 ↔ m6, m2 ↔ M7, P4 ↔ P5 e A4 ↔ d5.\n\nIl rivolto aiuta molto l'orecchio, perché un intervallo e il suo rivolto hanno gli stessi due nomi di note e lo stesso carattere: una consonanza si rivolta in consonanza, una dissonanza in dissonanza. Se un intervallo ampio ti mette in difficoltà, pensa al suo rivolto: una sesta minore si riconosce più facilmente se la senti come una terza maggiore capovolta.",
        ),
    ),
    (
        T(
            "kTeoria9Titulo",
            "Compound intervals up to the twelfth",
            "Intervalos compuestos hasta la duodécima",
            "Intervalles composés jusqu'à la douzième",
            "Zusammengesetzte Intervalle",
            "Intervalos compostos até a décima segunda",
            "Intervalli composti fino alla dodicesima",
        ),
        T(
            "kTeoria9Texto",
            "An interval wider than an octave is compound. Its name keeps counting letters: from C4 up to D5 is a ninth, to E5 a tenth, to F5 an eleventh and to G5 a twelfth.\n\nTo find the simple interval inside, subtract seven from the number: a ninth is a second plus an octave, a tenth a third, an eleventh a fourth and a twelfth a fifth. The quality stays the same: M3 plus an octave is M10, P5 plus an octave is P12, m2 plus an octave is m9.\n\nCompound intervals keep the character of their simple form, spread out: a tenth is gentler than a third, but a minor ninth is harsher still than a minor second. A tenth sounds like a roomy third, a twelfth like an even emptier fifth. When you hear a wide leap, first ask whether it goes beyond the octave, then which simple interval it folds into.",
            "Un intervalo más amplio que la octava es compuesto. Su nombre sigue contando notas: del Do central al Re de la octava siguiente hay una novena; a Mi, una décima; a Fa, una undécima, y a Sol, una duodécima.\n\nPara hallar el intervalo simple que contiene, resta siete al número: la novena es una segunda más una octava; la décima, una tercera; la undécima, una cuarta, y la duodécima, una quinta. La calidad se mantiene: M3 más una octava es M10; P5 más una octava, P12, y m2 más una octava, m9.\n\nLos intervalos compuestos conservan el carácter de su forma simple, más abierto: la décima es más suave que la tercera, pero la novena menor es aún más áspera que la segunda menor. Una décima suena como una tercera espaciosa; una duodécima, como una quinta aún más hueca. Ante un salto amplio, pregúntate primero si supera la octava y luego a qué intervalo simple se reduce.",
            "Un intervalle plus grand que l'octave est composé. Son nom continue de compter les notes : du Do central au Ré de l'octave suivante, il y a une neuvième ; jusqu'au Mi, une dixième ; jusqu'au Fa, une onzième, et jusqu'au Sol, une douzième.\n\nPour trouver l'intervalle simple qu'il contient, retranchez sept du nombre : une neuvième est une seconde plus une octave, une dixième une tierce, une onzième une quarte et une douzième une quinte. La qualité reste la même : M3 plus une octave donne M10, P5 plus une octave donne P12, m2 plus une octave donne m9.\n\nLes intervalles composés gardent le caractère de leur forme simple, en plus étalé : la dixième est plus douce que la tierce, mais la neuvième mineure est plus dure encore que la seconde mineure. Une dixième sonne comme une tierce spacieuse, une douzième comme une quinte encore plus vide. Face à un grand saut, demandez-vous d'abord s'il dépasse l'octave, puis à quel intervalle simple il se ramène.",
            "Ein Intervall, das größer als eine Oktave ist, heißt zusammengesetzt. Sein Name zählt die Tonnamen weiter: Von c¹ bis d² ist es eine None, bis e² eine Dezime, bis f² eine Undezime und bis g² eine Duodezime.\n\nUm das einfache Intervall darin zu finden, zieh sieben von der Zahl ab: Eine None ist eine Sekunde plus Oktave, eine Dezime eine Terz, eine Undezime eine Quarte und eine Duodezime eine Quinte. Die Qualität bleibt gleich: M3 plus Oktave ist M10, P5 plus Oktave ist P12, m2 plus Oktave ist m9.\n\nZusammengesetzte Intervalle behalten den Charakter ihrer einfachen Form, nur weiter aufgefächert: Die Dezime klingt milder als die Terz, die kleine None aber noch schärfer als die kleine Sekunde. Eine Dezime klingt wie eine geräumige Terz, eine Duodezime wie eine noch leerere Quinte. Hörst du einen weiten Sprung, frag dich zuerst, ob er über die Oktave hinausgeht, und dann, auf welches einfache Intervall er sich zurückführen lässt.",
            "Um intervalo maior que a oitava é composto. Seu nome continua contando as notas: do Dó central ao Ré da oitava seguinte há uma nona; até o Mi, uma décima; até o Fá, uma décima primeira; e até o Sol, uma décima segunda.\n\nPara achar o intervalo simples que ele contém, subtraia sete do número: a nona é uma segunda mais uma oitava; a décima, uma terça; a décima primeira, uma quarta; e a décima segunda, uma quinta. A qualidade se mantém: M3 mais uma oitava é M10, P5 mais uma oitava é P12, e m2 mais uma oitava é m9.\n\nOs intervalos compostos mantêm o caráter da sua forma simples, mais espalhado: a décima é mais suave que a terça, mas a nona menor é ainda mais áspera que a segunda menor. Uma décima soa como uma terça espaçosa; uma décima segunda, como uma quinta ainda mais vazia. Diante de um salto amplo, pergunte-se primeiro se ele passa da oitava e depois a que intervalo simples ele se reduz.",
            "Un intervallo più ampio dell'ottava si dice composto. Il suo nome continua a contare le note: dal Do centrale al Re dell'ottava successiva c'è una nona; fino al Mi, una decima; fino al Fa, un'undicesima; fino al Sol, una dodicesima.\n\nPer trovare l'intervallo semplice che contiene, sottrai sette dal numero: la nona è una seconda più un'ottava, la decima una terza, l'undicesima una quarta e la dodicesima una quinta. La qualità resta la stessa: M3 più un'ottava è M10, P5 più un'ottava è P12, m2 più un'ottava è m9.\n\nGli intervalli composti conservano il carattere della loro forma semplice, più aperto: la decima è più morbida della terza, ma la nona minore è ancora più aspra della seconda minore. Una decima suona come una terza spaziosa, una dodicesima come una quinta ancora più vuota. Davanti a un salto ampio, chiediti prima se supera l'ottava e poi a quale intervallo semplice si riduce.",
        ),
    ),
    (
        T(
            "kTeoria10Titulo",
            "Melodic and harmonic intervals",
            "Intervalos melódicos y armónicos",
            "Intervalles mélodiques et harmoniques",
            "Melodische und harmonische Intervalle",
            "Intervalos melódicos e harmônicos",
            "Intervalli melodici e armonici",
        ),
        T(
            "kTeoria10Texto",
            "A melodic interval plays its two notes one after the other, as in a tune. It is ascending (↑) when the second note is higher and descending (↓) when it is lower. The same interval can feel quite different in each direction: a rising fourth sounds like a call, a falling fourth like an answer. Practise both directions, because songs use both.\n\nA harmonic interval (≡) plays both notes at once, as part of a chord. You hear one blended colour rather than a movement, so listen to its overall character: smooth or rough, open or full, bright or dark. It often helps to sing the two notes separately, low then high, turning the harmonic interval into a melodic one.\n\nIn the app, the sign after the name tells you the form: “P4 ↑”, “P4 ↓” or “P4 ≡”.",
            "Un intervalo melódico hace sonar sus dos notas una tras otra, como en una melodía. Es ascendente (↑) si la segunda nota es más aguda y descendente (↓) si es más grave. El mismo intervalo se siente distinto en cada dirección: una cuarta que sube suena a llamada; una que baja, a respuesta. Practica las dos direcciones, porque las canciones usan ambas.\n\nUn intervalo armónico (≡) hace sonar las dos notas a la vez, como parte de un acorde. No oyes un movimiento, sino un color, así que atiende a su carácter: suave o áspero, abierto o lleno, luminoso u oscuro. Ayuda mucho cantar las dos notas por separado, primero la grave y luego la aguda, para convertir el intervalo armónico en melódico.\n\nEn la aplicación, el signo que sigue al nombre indica la forma: «P4 ↑», «P4 ↓» o «P4 ≡».",
            "Un intervalle mélodique fait entendre ses deux notes l'une après l'autre, comme dans une mélodie. Il est ascendant (↑) quand la deuxième note est plus aiguë et descendant (↓) quand elle est plus grave. Le même intervalle peut sembler très différent dans chaque sens : une quarte qui monte sonne comme un appel, une quarte qui descend comme une réponse. Travaillez les deux sens, car les chansons utilisent les deux.\n\nUn intervalle harmonique (≡) fait entendre les deux notes en même temps, comme dans un accord. Vous entendez une couleur fondue plutôt qu'un mouvement ; écoutez donc son caractère général : doux ou rugueux, ouvert ou plein, lumineux ou sombre. Il est souvent utile de chanter les deux notes séparément, la grave puis l'aiguë, pour transformer l'intervalle harmonique en intervalle mélodique.\n\nDans l'application, le signe après le nom indique la forme : « P4 ↑ », « P4 ↓ » ou « P4 ≡ ».",
            "Bei einem melodischen Intervall erklingen die zwei Töne nacheinander, wie in einer Melodie. Es ist aufwärts (↑), wenn der zweite Ton höher ist, und abwärts (↓), wenn er tiefer ist. Dasselbe Intervall kann in beiden Richtungen ganz anders wirken: Eine steigende Quarte klingt wie ein Ruf, eine fallende wie eine Antwort. Übe beide Richtungen, denn Lieder verwenden beide.\n\nBei einem harmonischen Intervall (≡) erklingen beide Töne gleichzeitig, als Teil eines Akkords. Du hörst keine Bewegung, sondern eine verschmolzene Farbe; achte also auf den Gesamtcharakter: weich oder rau, offen oder voll, hell oder dunkel. Oft hilft es, die beiden Töne einzeln zu singen, erst den tiefen, dann den hohen, und so aus dem harmonischen ein melodisches Intervall zu machen.\n\nIn der App zeigt das Zeichen nach dem Namen die Form: „P4 ↑“, „P4 ↓“ oder „P4 ≡“.",
            "Num intervalo melódico, as duas notas soam uma depois da outra, como numa melodia. Ele é ascendente (↑) quando a segunda nota é mais aguda e descendente (↓) quando é mais grave. O mesmo intervalo pode parecer bem diferente em cada direção: uma quarta que sobe soa como um chamado; uma que desce, como uma resposta. Pratique as duas direções, porque as músicas usam ambas.\n\nNum intervalo harmônico (≡), as duas notas soam ao mesmo tempo, como parte de um acorde. Você ouve uma cor fundida em vez de um movimento; então preste atenção ao caráter geral: suave ou áspero, aberto ou cheio, luminoso ou escuro. Muitas vezes ajuda cantar as duas notas separadamente, primeiro a grave e depois a aguda, transformando o intervalo harmônico em melódico.\n\nNo aplicativo, o sinal depois do nome indica a forma: “P4 ↑”, “P4 ↓” ou “P4 ≡”.",
            "Un intervallo melodico fa sentire le sue due note una dopo l'altra, come in una melodia. È ascendente (↑) quando la seconda nota è più acuta e discendente (↓) quando è più grave. Lo stesso intervallo può sembrare molto diverso nelle due direzioni: una quarta che sale suona come un richiamo, una che scende come una risposta. Esercitati in entrambe le direzioni, perché le canzoni le usano tutte e due.\n\nUn intervallo armonico (≡) fa sentire le due note insieme, come parte di un accordo. Non senti un movimento ma un unico colore fuso, quindi ascolta il suo carattere complessivo: morbido o ruvido, aperto o pieno, luminoso o scuro. Spesso aiuta cantare le due note separatamente, prima la grave e poi l'acuta, trasformando l'intervallo armonico in uno melodico.\n\nNell'app, il segno dopo il nome indica la forma: «P4 ↑», «P4 ↓» o «P4 ≡».",
        ),
    ),
    (
        T(
            "kTeoria11Titulo",
            "Consonance and dissonance",
            "Consonancia y disonancia",
            "Consonance et dissonance",
            "Konsonanz und Dissonanz",
            "Consonância e dissonância",
            "Consonanza e dissonanza",
        ),
        T(
            "kTeoria11Texto",
            "Consonant intervals sound stable and at rest; dissonant ones sound tense and seem to ask for a next step. The difference comes partly from the physics of sound and partly from the music we grow up with.\n\n• Perfect consonances: unison, octave and fifth (and, in many styles, the fourth). Pure and open, almost empty.\n• Imperfect consonances: major and minor thirds and sixths. Sweet and full.\n• Dissonances: seconds, sevenths and the tritone; in general, augmented and diminished intervals too. Rough, sharp or restless.\n\nDissonance is not a mistake: music moves between tension and release. For your ear it is a useful first sorting step. If an interval sounds rough, think second, seventh or tritone; if it sounds sweet, third or sixth; if it sounds hollow, fourth, fifth or octave.",
            "Los intervalos consonantes suenan estables y en reposo; los disonantes suenan tensos y parecen pedir un paso más. La diferencia nace en parte de la física del sonido y en parte de la música con la que crecemos.\n\n• Consonancias perfectas: unísono, octava y quinta (y, en muchos estilos, la cuarta). Puras y abiertas, casi vacías.\n• Consonancias imperfectas: terceras y sextas, mayores y menores. Dulces y llenas.\n• Disonancias: segundas, séptimas y el tritono; en general, también los intervalos aumentados y disminuidos. Ásperas, punzantes o inquietas.\n\nLa disonancia no es un error: la música avanza entre tensión y reposo. Para tu oído es una primera clasificación muy útil. Si un intervalo suena áspero, piensa en segunda, séptima o tritono; si suena dulce, en tercera o sexta; si suena hueco, en cuarta, quinta u octava.",
            "Les intervalles consonants sonnent stables et au repos ; les intervalles dissonants sonnent tendus et semblent appeler une suite. La différence vient en partie de la physique du son et en partie de la musique avec laquelle nous grandissons.\n\n• Consonances parfaites : unisson, octave et quinte (et, dans bien des styles, la quarte). Pures et ouvertes, presque vides.\n• Consonances imparfaites : tierces et sixtes, majeures et mineures. Douces et pleines.\n• Dissonances : secondes, septièmes et triton ; en général, aussi les intervalles augmentés et diminués. Rugueuses, mordantes ou instables.\n\nLa dissonance n'est pas une erreur : la musique avance entre tension et détente. Pour votre oreille, c'est un premier tri très utile. Si un intervalle sonne rugueux, pensez seconde, septième ou triton ; s'il sonne doux, tierce ou sixte ; s'il sonne creux, quarte, quinte ou octave.",
            "Konsonante Intervalle klingen stabil und ruhend; dissonante klingen gespannt und scheinen nach einem nächsten Schritt zu verlangen. Der Unterschied kommt teils aus der Physik des Klangs, teils aus der Musik, mit der wir aufwachsen.\n\n• Vollkommene Konsonanzen: Prime, Oktave und Quinte (und in vielen Stilen die Quarte). Rein und offen, fast leer.\n• Unvollkommene Konsonanzen: große und kleine Terzen und Sexten. Süß und voll.\n• Dissonanzen: Sekunden, Septimen und der Tritonus; im Allgemeinen auch übermäßige und verminderte Intervalle. Rau, scharf oder unruhig.\n\nDissonanz ist kein Fehler: Musik bewegt sich zwischen Spannung und Entspannung. Für dein Gehör ist sie ein nützlicher erster Sortierschritt. Klingt ein Intervall rau, denk an Sekunde, Septime oder Tritonus; klingt es süß, an Terz oder Sexte; klingt es hohl, an Quarte, Quinte oder Oktave.",
            "Os intervalos consonantes soam estáveis e em repouso; os dissonantes soam tensos e parecem pedir um próximo passo. A diferença vem em parte da física do som e em parte da música com que crescemos.\n\n• Consonâncias perfeitas: uníssono, oitava e quinta (e, em muitos estilos, a quarta). Puras e abertas, quase vazias.\n• Consonâncias imperfeitas: terças e sextas, maiores e menores. Doces e cheias.\n• Dissonâncias: segundas, sétimas e o trítono; em geral, também os intervalos aumentados e diminutos. Ásperas, cortantes ou inquietas.\n\nA dissonância não é um erro: a música se move entre tensão e repouso. Para o seu ouvido, é uma primeira triagem muito útil. Se um intervalo soa áspero, pense em segunda, sétima ou trítono; se soa doce, em terça ou sexta; se soa oco, em quarta, quinta ou oitava.",
            "Gli intervalli consonanti suonano stabili e in quiete; quelli dissonanti suonano tesi e sembrano chiedere un passo successivo. La differenza nasce in parte dalla fisica del suono e in parte dalla musica con cui cresciamo.\n\n• Consonanze perfette: unisono, ottava e quinta (e, in molti stili, la quarta). Pure e aperte, quasi vuote.\n• Consonanze imperfette: terze e seste, maggiori e minori. Dolci e piene.\n• Dissonanze: seconde, settime e il tritono; in generale anche gli intervalli aumentati e diminuiti. Ruvide, pungenti o inquiete.\n\nLa dissonanza non è un errore: la musica si muove tra tensione e distensione. Per il tuo orecchio è una prima classificazione molto utile. Se un intervallo suona ruvido, pensa a seconda, settima o tritono; se suona dolce, a terza o sesta; se suona vuoto, a quarta, quinta o ottava.",
        ),
    ),
    (
        T(
            "kTeoria12Titulo",
            "Reference songs and strategies",
            "Canciones de referencia y estrategias",
            "Chansons repères et stratégies",
            "Merklieder und Strategien",
            "Músicas de referência e estratégias",
            "Brani di riferimento e strategie",
        ),
        T(
            "kTeoria12Texto",
            "Link each interval to the opening of a tune you know; where the tune starts on a repeated note (Happy Birthday, Twinkle, Twinkle, Beethoven's Fifth), take its first leap. When you hear an interval, sing the tune from its first note and compare.\n\n• m2 ↑ Jaws · ↓ Für Elise\n• M2 ↑ Happy Birthday · ↓ Mary Had a Little Lamb\n• m3 ↑ Greensleeves · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Beethoven's Fifth\n• P4 ↑ Here Comes the Bride\n   ↓ Eine kleine Nachtmusik\n• A4 ↑ Maria (West Side Story), The Simpsons\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Twinkle, Twinkle, Little Star\n   ↓ The Flintstones\n• m6 ↑ The Entertainer, E–C after D–D♯–E\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ My Bonnie Lies over the Ocean\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Somewhere (West Side Story), Star Trek\n   ↓ Watermelon Man (Herbie Hancock)\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nWhere no song comes to mind, use a neighbour: a major seventh is an octave less a semitone, a minor sixth a fifth plus a semitone. Songs are only a bridge: with practice you will know each interval by its colour alone.",
            "Asocia cada intervalo con el comienzo de una melodía conocida; si empieza con una nota repetida (Cumpleaños feliz, La cucaracha, Beethoven), toma su primer salto. Cuando oigas un intervalo, canta la melodía desde su primera nota y compara.\n\n• m2 ↑ Tiburón · ↓ Para Elisa\n• M2 ↑ Cumpleaños feliz · ↓ Yesterday (The Beatles)\n• m3 ↑ Canción de cuna de Brahms · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Quinta sinfonía de Beethoven\n• P4 ↑ La cucaracha, Marcha nupcial de Wagner\n   ↓ Pequeña serenata nocturna de Mozart\n• A4 ↑ María (West Side Story), Los Simpson\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Estrellita, ¿dónde estás? · ↓ Los Picapiedra\n• m6 ↑ The Entertainer, Mi–Do tras Re–Re♯–Mi\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ Nocturno op. 9 n.º 2 de Chopin\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Somewhere, Star Trek · ↓ Watermelon Man\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nSi no te viene ninguna canción, usa un vecino: la séptima mayor es una octava menos un semitono; la sexta menor, una quinta más un semitono. Las canciones son solo un puente: con la práctica reconocerás cada intervalo por su color.",
            "Associez chaque intervalle au début d'un air que vous connaissez ; s'il commence par une note répétée (La Marseillaise, Ah ! vous dirai-je, maman, Beethoven), prenez son premier saut. Quand vous entendez un intervalle, chantez l'air à partir de sa première note et comparez.\n\n• m2 ↑ Les Dents de la mer · ↓ La Lettre à Élise\n• M2 ↑ Frère Jacques · ↓ Yesterday (The Beatles)\n• m3 ↑ Berceuse de Brahms · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Cinquième Symphonie de Beethoven\n• P4 ↑ La Marseillaise, Marche nuptiale de Wagner\n   ↓ Petite Musique de nuit de Mozart\n• A4 ↑ Maria (West Side Story), Les Simpson\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Ah ! vous dirai-je, maman · ↓ Les Pierrafeu\n• m6 ↑ The Entertainer, Mi–Do après Ré–Ré♯–Mi\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ Nocturne op. 9 n° 2 de Chopin\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Somewhere, Star Trek · ↓ Watermelon Man\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nSi aucune chanson ne vous vient, servez-vous d'un voisin : une septième majeure, c'est une octave moins un demi-ton ; une sixte mineure, une quinte plus un demi-ton. Les chansons ne sont qu'un pont : avec la pratique, vous reconnaîtrez chaque intervalle à sa seule couleur.",
            "Verknüpfe jedes Intervall mit dem Anfang einer Melodie, die du kennst; beginnt sie mit einem wiederholten Ton, zählt ihr erster Sprung. Hörst du ein Intervall, sing die Melodie von seinem ersten Ton aus und vergleiche.\n\n• m2 ↑ Der weiße Hai · ↓ Für Elise\n• M2 ↑ Alle meine Entchen\n   ↓ Yesterday (The Beatles)\n• m3 ↑ Guten Abend, gut’ Nacht · ↓ Hänschen klein\n• M3 ↑ When the Saints Go Marching In\n   ↓ Beethovens 5. Sinfonie\n• P4 ↑ O Tannenbaum, Treulich geführt (Wagner)\n   ↓ Eine kleine Nachtmusik\n• A4 ↑ Maria (West Side Story), Die Simpsons\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Morgen kommt der Weihnachtsmann\n   ↓ Familie Feuerstein\n• m6 ↑ The Entertainer, E–C nach D–Dis–E\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ Ein Prosit der Gemütlichkeit\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Raumschiff Enterprise · ↓ Watermelon Man\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nFällt dir kein Lied ein, nimm einen Nachbarn zu Hilfe: Eine große Septime ist eine Oktave minus ein Halbton, eine kleine Sexte eine Quinte plus ein Halbton. Lieder sind nur eine Brücke: Mit etwas Übung erkennst du jedes Intervall allein an seiner Farbe.",
            "Associe cada intervalo ao começo de uma melodia conhecida; se ela começa com uma nota repetida (Parabéns a você, Brilha, brilha, estrelinha, Beethoven), use o primeiro salto. Quando ouvir um intervalo, cante a melodia a partir da primeira nota e compare.\n\n• m2 ↑ Tubarão · ↓ Für Elise (Beethoven)\n• M2 ↑ Parabéns a você · ↓ Atirei o pau no gato\n• m3 ↑ Canção de ninar de Brahms · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ 5ª Sinfonia de Beethoven\n• P4 ↑ Marcha nupcial de Wagner\n   ↓ Pequena serenata noturna de Mozart\n• A4 ↑ Maria (West Side Story), Os Simpsons\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Brilha, brilha, estrelinha · ↓ Os Flintstones\n• m6 ↑ The Entertainer, Mi–Dó depois de Ré–Ré♯–Mi\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ Noturno op. 9 n.º 2 de Chopin\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Jornada nas Estrelas · ↓ Watermelon Man\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nSe nenhuma música vier à cabeça, use um vizinho: a sétima maior é uma oitava menos um semitom; a sexta menor, uma quinta mais um semitom. As músicas são só uma ponte: com a prática, você vai reconhecer cada intervalo só pela cor.",
            "Associa ogni intervallo all'inizio di una melodia che conosci; se comincia con una nota ripetuta (Brilla brilla la stellina, Beethoven), prendi il primo salto. Quando senti un intervallo, canta la melodia dalla sua prima nota e confronta.\n\n• m2 ↑ Lo squalo · ↓ Per Elisa\n• M2 ↑ Fra Martino · ↓ Yesterday (The Beatles)\n• m3 ↑ Ninna nanna di Brahms · ↓ Hey Jude\n• M3 ↑ When the Saints Go Marching In\n   ↓ Quinta sinfonia di Beethoven\n• P4 ↑ Bella ciao, Marcia nuziale di Wagner\n   ↓ Piccola serenata notturna di Mozart\n• A4 ↑ Maria (West Side Story), I Simpson\n   ↓ Black Sabbath (Black Sabbath)\n• P5 ↑ Brilla brilla la stellina · ↓ Gli antenati\n• m6 ↑ The Entertainer, Mi–Do dopo Re–Re♯–Mi\n   ↓ Love Story (Where Do I Begin)\n• M6 ↑ Libiamo ne' lieti calici (La traviata)\n   ↓ Nobody Knows the Trouble I've Seen\n• m7 ↑ Somewhere, Star Trek · ↓ Watermelon Man\n• M7 ↑ Take On Me · ↓ I Love You (Cole Porter)\n• P8 ↑ Over the Rainbow · ↓ Willow Weep for Me\n\nSe non ti viene in mente nessuna canzone, usa un intervallo vicino: la settima maggiore è un'ottava meno un semitono, la sesta minore una quinta più un semitono. Le canzoni sono solo un ponte: con la pratica riconoscerai ogni intervallo dal solo colore.",
        ),
    ),
    (
        T(
            "kTeoria13Titulo",
            "How to train with this app",
            "Cómo entrenar con esta aplicación",
            "Comment s'entraîner avec cette application",
            "So übst du mit dieser App",
            "Como treinar com este aplicativo",
            "Come allenarsi con questa app",
        ),
        T(
            "kTeoria13Texto",
            "First choose what to practise: switch intervals on by tapping a single cell, a whole row, a whole column, or the toggle that selects them all. Set how many listens each exam allows and the gap between the notes, then save.\n\nNext, pick a level from 1 to 40: the level is the number of questions. Listen, then answer: tap an interval, then the questions where you heard it, and check. You can switch between your answers and the solution to see what you missed. Your results are kept per interval and per level.\n\nAfter the check, tap a question to hear it again and see its notes on a staff; in your answers, a wrong one plays your interval first, then the asked one. On the results panel, “Progress” shows how you improve week by week and which intervals you confuse; “Practise what you miss”, where you choose the intervals, switches on the ones you miss most.\n\nBegin with two or three very different intervals, such as M2 ↑, P5 ↑ and P8 ↑. Add one new interval only when those feel easy. Sing every interval aloud: the voice trains the ear. Short daily sessions work better than long, occasional ones.",
            "Primero elige qué practicar: activa intervalos tocando una casilla, una fila entera, una columna entera o el interruptor que los selecciona a todos. Elige cuántas escuchas permite cada examen y la pausa entre las notas, y guarda.\n\nDespués, elige un nivel del 1 al 40: el nivel es el número de preguntas. Escucha y responde: toca un intervalo, luego las preguntas en las que lo has oído, y comprueba. Puedes alternar entre tus respuestas y la solución para ver en qué has fallado. Los resultados se guardan por intervalo y por nivel.\n\nTras comprobar, toca una pregunta para volver a oírla y ver sus notas en el pentagrama; en tus respuestas, una fallada suena primero con tu intervalo y luego con el preguntado. En los resultados, «Progreso» muestra cómo mejoras semana a semana y qué intervalos confundes; «Practicar lo que fallas», donde eliges los intervalos, activa los que más fallas.\n\nAl principio, trabaja con dos o tres intervalos muy distintos, como M2 ↑, P5 ↑ y P8 ↑. Añade uno nuevo solo cuando esos te resulten fáciles. Canta cada intervalo en voz alta: la voz educa el oído. Son mejores las sesiones cortas y diarias que las largas y esporádicas.",
            "Choisissez d'abord ce que vous voulez travailler : activez des intervalles en touchant une case, une ligne entière, une colonne entière ou l'interrupteur qui les sélectionne tous. Choisissez combien d'écoutes chaque test autorise et la pause entre les notes, puis validez.\n\nEnsuite, choisissez un niveau de 1 à 40 : le niveau est le nombre de questions. Écoutez, puis répondez : touchez un intervalle, puis les questions où vous l'avez entendu, et corrigez. Vous pouvez passer de vos réponses à la solution pour voir ce que vous avez manqué. Vos résultats sont conservés par intervalle et par niveau.\n\nAprès la correction, touchez une question pour la réécouter et voir ses notes sur une portée ; dans vos réponses, une erreur fait entendre d'abord votre intervalle, puis celui qui était demandé. Dans les résultats, « Progrès » montre vos progrès semaine après semaine et les intervalles que vous confondez ; « Travailler vos erreurs », là où vous choisissez les intervalles, active ceux que vous manquez le plus.\n\nCommencez avec deux ou trois intervalles très différents, comme M2 ↑, P5 ↑ et P8 ↑. N'ajoutez un nouvel intervalle que lorsque ceux-ci vous semblent faciles. Chantez chaque intervalle à voix haute : la voix éduque l'oreille. De courtes séances quotidiennes valent mieux que de longues séances occasionnelles.",
            "Wähle zuerst, was du üben willst: Schalte Intervalle ein, indem du auf ein einzelnes Feld, eine ganze Zeile, eine ganze Spalte oder den Schalter tippst, der alle auswählt. Lege fest, wie oft jeder Test angehört werden darf und wie lang die Pause zwischen den Tönen ist, und speichere dann.\n\nWähle danach eine Stufe von 1 bis 40: Die Stufe ist die Anzahl der Fragen. Hör zu und antworte: Tippe auf ein Intervall, dann auf die Fragen, in denen du es gehört hast, und tippe auf „Prüfen“. Du kannst zwischen deinen Antworten und der Lösung wechseln, um zu sehen, was du verpasst hast. Deine Ergebnisse werden pro Intervall und pro Stufe gespeichert.\n\nNach dem Prüfen tippst du auf eine Frage, um sie noch einmal zu hören und ihre Töne im Notensystem zu sehen; in deinen Antworten erklingt bei einer falschen erst dein Intervall, dann das gefragte. In den Ergebnissen zeigt „Fortschritt“ Woche für Woche, wie du besser wirst und was du verwechselst; „Schwächen üben“ bei der Auswahl der Intervalle schaltet die ein, die dir am schwersten fallen.\n\nFang mit zwei oder drei sehr unterschiedlichen Intervallen an, etwa M2 ↑, P5 ↑ und P8 ↑. Nimm erst dann ein neues hinzu, wenn dir diese leichtfallen. Sing jedes Intervall laut: Die Stimme schult das Gehör. Kurze tägliche Übungseinheiten bringen mehr als lange, seltene.",
            "Primeiro escolha o que praticar: ative intervalos tocando numa casa, numa linha inteira, numa coluna inteira ou no botão que seleciona todos. Escolha quantas audições cada teste permite e a pausa entre as notas, e salve.\n\nDepois, escolha um nível de 1 a 40: o nível é o número de perguntas. Ouça e responda: toque num intervalo, depois nas perguntas em que você o ouviu, e corrija. Você pode alternar entre suas respostas e a solução para ver onde errou. Seus resultados ficam guardados por intervalo e por nível.\n\nDepois de corrigir, toque numa pergunta para ouvi-la de novo e ver suas notas na pauta; nas suas respostas, uma errada toca primeiro o seu intervalo e depois o perguntado. Nos resultados, “Progresso” mostra sua evolução semana a semana e os intervalos que você confunde; “Praticar o que você erra”, onde você escolhe os intervalos, ativa os que você mais erra.\n\nNo começo, trabalhe com dois ou três intervalos bem diferentes, como M2 ↑, P5 ↑ e P8 ↑. Só acrescente um novo quando esses estiverem fáceis. Cante cada intervalo em voz alta: a voz educa o ouvido. Sessões curtas e diárias funcionam melhor do que sessões longas e esporádicas.",
            "Per prima cosa scegli che cosa esercitare: attiva gli intervalli toccando una singola casella, un'intera riga, un'intera colonna o l'interruttore che li seleziona tutti. Scegli quanti ascolti consente ogni test e la pausa tra le note, poi salva.\n\nPoi scegli un livello da 1 a 40: il livello è il numero di domande. Ascolta e rispondi: tocca un intervallo, poi le domande in cui l'hai sentito, e correggi. Puoi passare dalle tue risposte alla soluzione per vedere dove hai sbagliato. I tuoi risultati vengono conservati per intervallo e per livello.\n\nDopo la correzione, tocca una domanda per riascoltarla e vederne le note sul pentagramma; nelle tue risposte, una sbagliata fa sentire prima il tuo intervallo e poi quello richiesto. Nei risultati, «Progressi» mostra come migliori settimana dopo settimana e quali intervalli confondi; «Allena ciò che sbagli», dove scegli gli intervalli, attiva quelli che sbagli di più.\n\nAll'inizio lavora con due o tre intervalli molto diversi, come M2 ↑, P5 ↑ e P8 ↑. Aggiungine uno nuovo solo quando quelli ti sembrano facili. Canta ogni intervallo a voce alta: la voce educa l'orecchio. Sessioni brevi e quotidiane funzionano meglio di sessioni lunghe e occasionali.",
        ),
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
    return re.sub(r"(?m)^( +)", lambda m: NBSP * len(m.group(1)), equals_together(text))


def equals_together(text):
    """An abbreviation and its meaning stay on one line: "A = augmented"."""
    return re.sub(r"(?<![\w])([mMPAd]) = (?=\w)", rf"\1{NBSP}={NBSP}", text)


FIXED += NAVIGATION
for title, (name, texts) in THEORY_PAGES:
    FIXED += [title, T(name, *map(keep_together, texts))]

# Levels, custom training and results (kTituloNiveles onwards).
TRAINING = [
    T(
        "kTituloNiveles",
        "Choose a level",
        "Elige un nivel",
        "Choisissez un niveau",
        "Wähle eine Stufe",
        "Escolha um nível",
        "Scegli un livello",
    ),
    T(
        "kAyudaNiveles",
        "Level N asks N questions. Each button counts your right and wrong answers at that level.",
        "El nivel N tiene N preguntas. Cada botón cuenta tus aciertos y fallos en ese nivel.",
        "Le niveau N pose N questions. Chaque bouton compte vos bonnes et vos mauvaises réponses à ce niveau.",
        "Stufe N stellt N Fragen. Jede Schaltfläche zählt deine richtigen und falschen Antworten auf dieser Stufe.",
        "O nível N tem N perguntas. Cada botão conta seus acertos e erros nesse nível.",
        "Il livello N pone N domande. Ogni pulsante conta le tue risposte giuste e sbagliate a quel livello.",
    ),
    T(
        "kNivelesTotalBien",
        "Right, all levels",
        "Aciertos, todos los niveles",
        "Justes, tous niveaux",
        "Richtig, alle Stufen",
        "Acertos, todos os níveis",
        "Giuste, tutti i livelli",
    ),
    T(
        "kNivelesTotalMal",
        "Wrong, all levels",
        "Fallos, todos los niveles",
        "Fausses, tous niveaux",
        "Falsch, alle Stufen",
        "Erros, todos os níveis",
        "Sbagliate, tutti i livelli",
    ),
    T(
        "kTituloPersonalizar",
        "Choose the intervals",
        "Elige los intervalos",
        "Choix des intervalles",
        "Wähle die Intervalle",
        "Escolha os intervalos",
        "Scegli gli intervalli",
    ),
    T("kColumnaAscendente", "Ascending", "Ascendente", "Ascendant", "Aufwärts", "Ascendente", "Ascendente"),
    T("kColumnaDescendente", "Descending", "Descendente", "Descendant", "Abwärts", "Descendente", "Discendente"),
    T("kColumnaArmonica", "Harmonic", "Armónico", "Simultané", "Zusammen", "Harmônico", "Armonico"),
    T("kTodosIntervalos", "All", "Todos", "Tous", "Alle", "Todos", "Tutti"),
    T(
        "kVistaEscuchar",
        "Hear each interval",
        "Oír cada intervalo",
        "Écouter chaque intervalle",
        "Jedes Intervall anhören",
        "Ouvir cada intervalo",
        "Ascolta ogni intervallo",
    ),
    T(
        "kGuardarOpciones",
        "Save and choose a level",
        "Guardar y elegir nivel",
        "Valider et choisir un niveau",
        "Speichern und Stufe wählen",
        "Salvar e escolher o nível",
        "Salva e scegli il livello",
    ),
    T("kIrResultados", "Results", "Resultados", "Résultats", "Ergebnisse", "Resultados", "Risultati"),
    T("kTituloResultados", "Results", "Resultados", "Résultats", "Ergebnisse", "Resultados", "Risultati"),
    T("kResultadosIntervalo", "Interval", "Intervalo", "Intervalle", "Intervall", "Intervalo", "Intervallo"),
    T("kResultadosBien", "Right", "Bien", "Justes", "Richtig", "Acertos", "Giuste"),
    T("kResultadosMal", "Wrong", "Mal", "Fausses", "Falsch", "Erros", "Sbagliate"),
    T(
        "kResultadosTotalBien",
        "Right in total",
        "Aciertos en total",
        "Justes au total",
        "Richtig insgesamt",
        "Acertos no total",
        "Giuste in totale",
    ),
    T(
        "kResultadosTotalMal",
        "Wrong in total",
        "Fallos en total",
        "Fausses au total",
        "Falsch insgesamt",
        "Erros no total",
        "Sbagliate in totale",
    ),
    T(
        "kIrResultadosTabla",
        "Show as a table",
        "Ver como tabla",
        "En tableau",
        "Als Tabelle",
        "Ver como tabela",
        "In tabella",
    ),
    T(
        "kTituloResultadosTabla",
        "Results by interval",
        "Tabla de resultados",
        "Tableau des résultats",
        "Ergebnistabelle",
        "Tabela de resultados",
        "Risultati per intervallo",
    ),
    T(
        "kLeyendaTabla",
        "Each cell: right - wrong",
        "Cada casilla: bien - mal",
        "Chaque case : justes - fausses",
        "Jedes Feld: richtig - falsch",
        "Cada casa: acertos - erros",
        "Ogni casella: giuste - sbagliate",
    ),
]
FIXED += TRAINING

# The captions over the theory pages' staves (kPieT1a onwards).
CAPTIONS = [
    T(
        "kPieT1a",
        "C–A: first one after the other, then together",
        "Do–La: primero una tras otra, luego a la vez",
        "Do–La : d'abord l'une après l'autre, puis ensemble",
        "C–A: erst nacheinander, dann zusammen",
        "Dó–Lá: primeiro uma depois da outra, depois juntas",
        "Do–La: prima una dopo l'altra, poi insieme",
    ),
    T(
        "kPieT2a",
        "Count the letters: C D E F G = a fifth",
        "Cuenta las notas: Do Re Mi Fa Sol = una quinta",
        "Comptez les notes : Do Ré Mi Fa Sol = une quinte",
        "Tonnamen zählen: C D E F G = eine Quinte",
        "Conte as notas: Dó Ré Mi Fá Sol = uma quinta",
        "Conta le note: Do Re Mi Fa Sol = una quinta",
    ),
    T(
        "kPieT2b",
        "All thirds: C–E (M3), C–E♭ (m3), C♯–E (m3)",
        "Todas son terceras: Do–Mi (M3), Do–Mi♭ (m3), Do♯–Mi (m3)",
        "Toutes des tierces : Do–Mi (M3), Do–Mi♭ (m3), Do♯–Mi (m3)",
        "Alles Terzen: C–E (M3), C–Es (m3), Cis–E (m3)",
        "Todas são terças: Dó–Mi (M3), Dó–Mi♭ (m3), Dó♯–Mi (m3)",
        "Tutte terze: Do–Mi (M3), Do–Mi♭ (m3), Do♯–Mi (m3)",
    ),
    T(
        "kPieT3a",
        "m2 C–D♭: melodic, then harmonic",
        "m2 Do–Re♭: melódica y luego armónica",
        "m2 Do–Ré♭ : mélodique, puis harmonique",
        "m2 C–Des: melodisch, dann harmonisch",
        "m2 Dó–Ré♭: melódica, depois harmônica",
        "m2 Do–Re♭: melodica, poi armonica",
    ),
    T(
        "kPieT3b",
        "M3 C–E: melodic, then harmonic",
        "M3 Do–Mi: melódica y luego armónica",
        "M3 Do–Mi : mélodique, puis harmonique",
        "M3 C–E: melodisch, dann harmonisch",
        "M3 Dó–Mi: melódica, depois harmônica",
        "M3 Do–Mi: melodica, poi armonica",
    ),
    T(
        "kPieT4a",
        "P4 C–F melodic, then P5 C–G harmonic",
        "P4 Do–Fa melódica y P5 Do–Sol armónica",
        "P4 Do–Fa mélodique, puis P5 Do–Sol harmonique",
        "P4 C–F melodisch, dann P5 C–G harmonisch",
        "P4 Dó–Fá melódica, depois P5 Dó–Sol harmônica",
        "P4 Do–Fa melodica, poi P5 Do–Sol armonica",
    ),
    T(
        "kPieT4b",
        "One sound, two names: A4 F–B and d5 F–C♭",
        "Un sonido, dos nombres: A4 Fa–Si y d5 Fa–Do♭",
        "Un son, deux noms : A4 Fa–Si et d5 Fa–Do♭",
        "Ein Klang, zwei Namen: A4 F–H und d5 F–Ces",
        "Um som, dois nomes: A4 Fá–Si e d5 Fá–Dó♭",
        "Un suono, due nomi: A4 Fa–Si e d5 Fa–Do♭",
    ),
    T(
        "kPieT5a",
        "m6 E–C melodic, then M6 C–A harmonic",
        "m6 Mi–Do melódica y M6 Do–La armónica",
        "m6 Mi–Do mélodique, puis M6 Do–La harmonique",
        "m6 E–C melodisch, dann M6 C–A harmonisch",
        "m6 Mi–Dó melódica, depois M6 Dó–Lá harmônica",
        "m6 Mi–Do melodica, poi M6 Do–La armonica",
    ),
    T(
        "kPieT5b",
        "m7 D–C melodic, then M7 C–B harmonic",
        "m7 Re–Do melódica y M7 Do–Si armónica",
        "m7 Ré–Do mélodique, puis M7 Do–Si harmonique",
        "m7 D–C melodisch, dann M7 C–H harmonisch",
        "m7 Ré–Dó melódica, depois M7 Dó–Si harmônica",
        "m7 Re–Do melodica, poi M7 Do–Si armonica",
    ),
    T(
        "kPieT6a",
        "P8 C4–C5: melodic, then harmonic",
        "P8 Do–Do: melódica y luego armónica",
        "P8 Do–Do : mélodique, puis harmonique",
        "P8 c¹–c²: melodisch, dann harmonisch",
        "P8 Dó–Dó: melódica, depois harmônica",
        "P8 Do–Do: melodica, poi armonica",
    ),
    T(
        "kPieT6b",
        "More octaves: E4–E5 and A4–A5",
        "Más octavas: Mi–Mi y La–La",
        "D'autres octaves : Mi–Mi et La–La",
        "Weitere Oktaven: e¹–e² und a¹–a²",
        "Mais oitavas: Mi–Mi e Lá–Lá",
        "Altre ottave: Mi–Mi e La–La",
    ),
    T(
        "kPieT7a",
        "One fifth, three qualities: P5 D–A, A5 D–A♯, d5 D–A♭",
        "Una quinta, tres calidades: P5 Re–La, A5 Re–La♯, d5 Re–La♭",
        "Une quinte, trois qualités : P5 Ré–La, A5 Ré–La♯, d5 Ré–La♭",
        "Eine Quinte, drei Qualitäten: P5 D–A, A5 D–Ais, d5 D–As",
        "Uma quinta, três qualidades: P5 Ré–Lá, A5 Ré–Lá♯, d5 Ré–Lá♭",
        "Una quinta, tre qualità: P5 Re–La, A5 Re–La♯, d5 Re–La♭",
    ),
    T(
        "kPieT7b",
        "m3 E–G and M3 E–G♯",
        "m3 Mi–Sol y M3 Mi–Sol♯",
        "m3 Mi–Sol et M3 Mi–Sol♯",
        "m3 E–G und M3 E–Gis",
        "m3 Mi–Sol e M3 Mi–Sol♯",
        "m3 Mi–Sol e M3 Mi–Sol♯",
    ),
    T(
        "kPieT8a",
        "M3 C4–E4 inverts to m6 E4–C5",
        "M3 Do–Mi se invierte en m6 Mi–Do",
        "M3 Do–Mi se renverse en m6 Mi–Do",
        "Umkehrung von M3 c¹–e¹: m6 e¹–c²",
        "M3 Dó–Mi invertida vira m6 Mi–Dó",
        "M3 Do–Mi si rivolta in m6 Mi–Do",
    ),
    T(
        "kPieT8b",
        "P4 G4–C5 inverts to P5 C5–G5",
        "P4 Sol–Do se invierte en P5 Do–Sol",
        "P4 Sol–Do se renverse en P5 Do–Sol",
        "Umkehrung von P4 g¹–c²: P5 c²–g²",
        "P4 Sol–Dó invertida vira P5 Dó–Sol",
        "P4 Sol–Do si rivolta in P5 Do–Sol",
    ),
    T(
        "kPieT9a",
        "M3 C4–E4 and M10 C4–E5: an octave apart",
        "M3 Do–Mi y M10 Do–Mi, una octava más arriba",
        "M3 Do–Mi et M10 Do–Mi, une octave plus haut",
        "M3 c¹–e¹ und M10 c¹–e²: eine Oktave auseinander",
        "M3 Dó–Mi e M10 Dó–Mi, uma oitava acima",
        "M3 Do–Mi e M10 Do–Mi, un'ottava sopra",
    ),
    T(
        "kPieT9b",
        "m9 C4–D♭5, P11 C4–F5, P12 C4–G5",
        "Sobre el Do central: m9 Do–Re♭, P11 Do–Fa, P12 Do–Sol",
        "Sur le Do central : m9 Do–Ré♭, P11 Do–Fa, P12 Do–Sol",
        "m9 c¹–des², P11 c¹–f², P12 c¹–g²",
        "Sobre o Dó central: m9 Dó–Ré♭, P11 Dó–Fá, P12 Dó–Sol",
        "Sul Do centrale: m9 Do–Re♭, P11 Do–Fa, P12 Do–Sol",
    ),
    T(
        "kPieT10a",
        "P5 ↑ C–G, then P5 ↓ A–D",
        "P5 ↑ Do–Sol y P5 ↓ La–Re",
        "P5 ↑ Do–Sol, puis P5 ↓ La–Ré",
        "P5 ↑ C–G, dann P5 ↓ A–D",
        "P5 ↑ Dó–Sol, depois P5 ↓ Lá–Ré",
        "P5 ↑ Do–Sol, poi P5 ↓ La–Re",
    ),
    T(
        "kPieT10b",
        "Harmonic: P5 ≡ C–G and m3 ≡ A–C",
        "Intervalos armónicos: P5 ≡ Do–Sol, m3 ≡ La–Do",
        "Intervalles harmoniques : P5 ≡ Do–Sol, m3 ≡ La–Do",
        "Harmonisch: P5 ≡ C–G und m3 ≡ A–C",
        "Intervalos harmônicos: P5 ≡ Dó–Sol, m3 ≡ Lá–Dó",
        "Intervalli armonici: P5 ≡ Do–Sol, m3 ≡ La–Do",
    ),
    T(
        "kOirReducido",
        "▶ Hear it reduced",
        "▶ Oírlo reducido",
        "▶ Écouter réduit",
        "▶ Reduziert hören",
        "▶ Ouvir reduzido",
        "▶ Ascolta ridotto",
    ),
    T(
        "kPieT11a",
        "Consonances: P8, P5, M3, M6",
        "Consonancias: P8, P5, M3, M6",
        "Consonances : P8, P5, M3, M6",
        "Konsonanzen: P8, P5, M3, M6",
        "Consonâncias: P8, P5, M3, M6",
        "Consonanze: P8, P5, M3, M6",
    ),
    T(
        "kPieT11b",
        "Dissonances: m7, M7, A4",
        "Disonancias: m7, M7, A4",
        "Dissonances : m7, M7, A4",
        "Dissonanzen: m7, M7, A4",
        "Dissonâncias: m7, M7, A4",
        "Dissonanze: m7, M7, A4",
    ),
]
FIXED += CAPTIONS

# The messages the code asks for by number (121 and up).
MESSAGES = [
    T(
        "kNotificacionPocosIntervalos",
        "Switch on at least two intervals to train.",
        "Activa al menos dos intervalos para entrenar.",
        "Activez au moins deux intervalles pour vous entraîner.",
        "Schalte mindestens zwei Intervalle ein, um zu üben.",
        "Ative pelo menos dois intervalos para treinar.",
        "Attiva almeno due intervalli per allenarti.",
    ),
    T(
        "kEtiquetaRepeticiones",
        "Listens per exam: ",
        "Reproducciones por examen: ",
        "Écoutes par test : ",
        "Hördurchgänge pro Test: ",
        "Audições por teste: ",
        "Ascolti per test: ",
    ),
    T(
        "kMensajeExamenListo",
        "A new exam is ready. Listen to it, then answer.",
        "Hay un examen nuevo. Escúchalo y luego responde.",
        "Un nouveau test est prêt. Écoutez-le, puis répondez.",
        "Ein neuer Test ist bereit. Hör ihn dir an und antworte dann.",
        "Um novo teste está pronto. Ouça e depois responda.",
        "Un nuovo test è pronto. Ascoltalo, poi rispondi.",
    ),
    T("kEscucharNuevo", "Listen", "Escuchar", "Écouter", "Anhören", "Ouvir", "Ascolta"),
    T("kEscuchando", "Listen again", "Escuchar otra vez", "Réécouter", "Noch einmal", "Ouvir de novo", "Riascolta"),
    T(
        "kMensajeLimite",
        "You have heard this exam the allowed number of times:",
        "Ya has escuchado este examen las veces permitidas:",
        "Vous avez écouté ce test le nombre de fois autorisé :",
        "Du hast diesen Test so oft gehört wie erlaubt:",
        "Você já ouviu este teste o número de vezes permitido:",
        "Hai ascoltato questo test il numero di volte consentito:",
    ),
    T("kContadorPregunta", "Question", "Pregunta", "Question", "Frage", "Pergunta", "Domanda"),
    T(
        "kContadorFin",
        "Played through. Time to answer.",
        "Examen completo. Ahora responde.",
        "Écoute terminée. À vous de répondre.",
        "Fertig abgespielt. Jetzt antworten.",
        "Reprodução concluída. Hora de responder.",
        "Ascolto finito. Ora rispondi.",
    ),
    T("kComprobar", "Check", "Comprobar", "Corriger", "Prüfen", "Corrigir", "Correggi"),
    T("kVerSolucion", "Show solution", "Ver solución", "Voir la solution", "Lösung zeigen", "Ver a solução", "Mostra soluzione"),
    T(
        "kVerMisRespuestas",
        "Show my answers",
        "Ver mis respuestas",
        "Voir mes réponses",
        "Meine Antworten",
        "Minhas respostas",
        "Le mie risposte",
    ),
    T(
        "kResultadosActivos",
        "Showing: switched-on intervals",
        "Mostrando: intervalos activos",
        "Affichage : intervalles activés",
        "Anzeige: eingeschaltete Intervalle",
        "Mostrando: intervalos ativados",
        "Visualizzati: intervalli attivi",
    ),
    T(
        "kResultadosTodos",
        "Showing: all intervals",
        "Mostrando: todos los intervalos",
        "Affichage : tous les intervalles",
        "Anzeige: alle Intervalle",
        "Mostrando: todos os intervalos",
        "Visualizzati: tutti gli intervalli",
    ),
    T("kMensajeSolucion", "The solution", "La solución", "La solution", "Die Lösung", "A solução", "La soluzione"),
    T(
        "kMensajeMisRespuestas",
        "Your answers, checked",
        "Tus respuestas, corregidas",
        "Vos réponses, corrigées",
        "Deine Antworten, korrigiert",
        "Suas respostas, corrigidas",
        "Le tue risposte, con la correzione",
    ),
    T("kBannerNivelAntes", "Level ", "Nivel ", "Niveau ", "Stufe ", "Nível ", "Livello "),
    T("kBannerNivelDespues", " to answer", " por responder", " questions", " Fragen", " perguntas", " domande"),
    T(
        "kEtiquetaTiempo",
        "Gap between notes (tenths of a second): ",
        "Pausa entre notas (décimas de segundo): ",
        "Pause entre les notes (dixièmes de seconde) : ",
        "Pause zwischen den Tönen (Zehntelsekunden): ",
        "Pausa entre as notas (décimos de segundo): ",
        "Pausa tra le note (decimi di secondo): ",
    ),
    # Notices about the training record (short: the banner holds three lines).
    T(
        "kAvisoRegistroApartado",
        "Your progress could not be read. The old file is kept, marked “damaged”, in the app's folder.",
        "No se pudo leer tu progreso. El archivo anterior se guarda, marcado «damaged», en la carpeta de la app.",
        "Votre progression est illisible. L'ancien fichier reste dans le dossier de l'application, marqué « damaged ».",
        "Dein Fortschritt ist nicht lesbar. Die alte Datei bleibt, als „damaged“ markiert, im Ordner der App.",
        "Não foi possível ler seu progresso. O arquivo antigo foi mantido, marcado “damaged”, na pasta do aplicativo.",
        "Impossibile leggere i tuoi progressi. Il vecchio file è conservato, marcato «damaged», nella cartella dell'app.",
    ),
    T(
        "kAvisoRegistroIntacto",
        "Your progress could not be read. Its file is left as it is; this session will not be saved.",
        "No se pudo leer tu progreso. Su archivo queda como estaba; esta sesión no se guardará.",
        "Votre progression est illisible. Son fichier reste tel quel ; cette session ne sera pas enregistrée.",
        "Dein Fortschritt ist nicht lesbar. Die Datei bleibt unverändert; diese Sitzung wird nicht gespeichert.",
        "Não foi possível ler seu progresso. O arquivo fica como está; esta sessão não será salva.",
        "Impossibile leggere i tuoi progressi. Il file resta com'è; questa sessione non verrà salvata.",
    ),
    T(
        "kAvisoSinEspacio",
        "Your progress cannot be saved now: the device is full. Free some space to keep it.",
        "Ahora no se puede guardar tu progreso: el dispositivo está lleno. Libera espacio para conservarlo.",
        "Impossible d'enregistrer votre progression : l'appareil est plein. Libérez de l'espace pour la conserver.",
        "Speichern gerade nicht möglich: Das Gerät ist voll. Schaffe Platz, um deinen Fortschritt zu behalten.",
        "Não é possível salvar seu progresso agora: o dispositivo está cheio. Libere espaço para mantê-lo.",
        "Ora non è possibile salvare i tuoi progressi: il dispositivo è pieno. Libera spazio per conservarli.",
    ),
    T(
        "kAvisoSinPermiso",
        "Your progress cannot be saved now: the app may not write in its folder.",
        "Ahora no se puede guardar tu progreso: la app no tiene permiso para escribir en su carpeta.",
        "Impossible d'enregistrer votre progression : l'application n'a pas le droit d'écrire dans son dossier.",
        "Speichern gerade nicht möglich: Die App darf nicht in ihren Ordner schreiben.",
        "Não é possível salvar seu progresso agora: o aplicativo não pode gravar na sua pasta.",
        "Ora non è possibile salvare i tuoi progressi: l'app non può scrivere nella sua cartella.",
    ),
    T(
        "kAvisoNoGuardado",
        "Your progress cannot be saved now: its file could not be written.",
        "Ahora no se puede guardar tu progreso: no se pudo escribir su archivo.",
        "Impossible d'enregistrer votre progression pour l'instant : son fichier n'a pas pu être écrit.",
        "Speichern gerade nicht möglich: Die Datei ließ sich nicht schreiben.",
        "Não é possível salvar seu progresso agora: não foi possível gravar o arquivo.",
        "Ora non è possibile salvare i tuoi progressi: non è stato possibile scrivere il file.",
    ),
    # The student's aids: legend of the signs, keyboard help, score caption, missing sound.
    T(
        "kLeyendaSignos",
        "↑ rising   ↓ falling   ≡ together",
        "↑ ascendente   ↓ descendente   ≡ simultáneo",
        "↑ montant   ↓ descendant   ≡ simultané",
        "↑ aufwärts   ↓ abwärts   ≡ zusammen",
        "↑ ascendente   ↓ descendente   ≡ simultâneo",
        "↑ ascendente   ↓ discendente   ≡ simultaneo",
    ),
    T(
        "kAyudaTeclasEscuchar",
        "Keys: Space listen · Enter answer · Esc back",
        "Teclas: Espacio escuchar · Intro responder · Esc atrás",
        "Espace écouter · Entrée répondre · Échap retour",
        "Tasten: Leertaste hören · Enter antworten · Esc zurück",
        "Teclas: Espaço ouvir · Enter responder · Esc voltar",
        "Tasti: Spazio ascolta · Invio rispondi · Esc indietro",
    ),
    T(
        "kAyudaTeclasEntrenar",
        "Keys: 1–9 choose · arrows move · Enter check · Esc back",
        "Teclas: 1–9 elegir · flechas · Intro comprobar · Esc atrás",
        "1–9 choisir · flèches · Entrée corriger · Échap retour",
        "Tasten: 1–9 wählen · Pfeile · Enter prüfen · Esc zurück",
        "Teclas: 1–9 escolher · setas · Enter corrigir · Esc voltar",
        "Tasti: 1–9 scegli · frecce · Invio correggi · Esc indietro",
    ),
    T("kEtiquetaPuntuacion", "Score", "Nota", "Score", "Punktzahl", "Nota", "Punteggio"),
    T(
        "kAvisoSinSonido",
        "No sound device found: the exams will be silent.",
        "No hay dispositivo de sonido: los exámenes no sonarán.",
        "Aucun périphérique audio trouvé : les tests seront muets.",
        "Kein Audiogerät gefunden: Die Tests bleiben stumm.",
        "Nenhum dispositivo de som encontrado: os testes ficarão mudos.",
        "Nessun dispositivo audio trovato: i test saranno muti.",
    ),
    # The exam history: notices, replay captions, progress page, practise button.
    T(
        "kHistorialApartado",
        "Your exam history could not be read. It was kept aside and a new one started.",
        "No se pudo leer tu historial de exámenes. Se guardó aparte y se empezó uno nuevo.",
        "Impossible de lire l'historique de vos tests. Il a été mis de côté et un nouveau a commencé.",
        "Dein Testverlauf konnte nicht gelesen werden. Er wurde beiseitegelegt und ein neuer begonnen.",
        "Não foi possível ler seu histórico de testes. Ele foi guardado à parte e um novo foi iniciado.",
        "Non è stato possibile leggere la cronologia dei tuoi test. È stata messa da parte e ne è iniziata una nuova.",
    ),
    T(
        "kHistorialSinGuardar",
        "This exam could not be added to your history.",
        "Este examen no se pudo añadir a tu historial.",
        "Ce test n'a pas pu être ajouté à votre historique.",
        "Dieser Test konnte nicht in deinen Verlauf aufgenommen werden.",
        "Não foi possível adicionar este teste ao seu histórico.",
        "Non è stato possibile aggiungere questo test alla tua cronologia.",
    ),
    T(
        "kHistorialPocosDatos",
        "Check a few exams first: your history has too few intervals to choose from.",
        "Comprueba antes algunos exámenes: tu historial tiene pocos intervalos para elegir.",
        "Corrigez d'abord quelques tests : votre historique contient trop peu d'intervalles pour choisir.",
        "Lass zuerst ein paar Tests prüfen: Dein Verlauf hat zu wenige Intervalle zur Auswahl.",
        "Corrija alguns testes antes: seu histórico tem poucos intervalos para escolher.",
        "Prima correggi qualche test: la tua cronologia ha troppo pochi intervalli tra cui scegliere.",
    ),
    T(
        "kPracticarHecho",
        "The intervals you miss most are switched on. Save to train them.",
        "Se han activado los intervalos que más fallas. Guarda para entrenarlos.",
        "Les intervalles que vous ratez le plus sont activés. Enregistrez pour les travailler.",
        "Die Intervalle, die du am häufigsten verfehlst, sind eingeschaltet. Speichere, um sie zu üben.",
        "Os intervalos em que você mais erra foram ativados. Salve para treiná-los.",
        "Sono attivi gli intervalli che sbagli di più. Salva per allenarli.",
    ),
    T("kLeyendaTuRespuesta", "Your answer:", "Tu respuesta:", "Votre réponse :", "Deine Antwort:", "Sua resposta:", "La tua risposta:"),
    T("kLeyendaPreguntado", "Asked:", "Preguntado:", "Demandé :", "Gefragt:", "Perguntado:", "Richiesto:"),
    T("kIrProgreso", "Progress", "Progreso", "Progrès", "Fortschritt", "Progresso", "Progressi"),
    T("kTituloProgreso", "Your progress", "Tu progreso", "Vos progrès", "Dein Fortschritt", "Seu progresso", "I tuoi progressi"),
    T(
        "kProgresoAciertos",
        "Right answers per week",
        "Aciertos por semana",
        "Bonnes réponses par semaine",
        "Richtige Antworten pro Woche",
        "Acertos por semana",
        "Risposte giuste per settimana",
    ),
    T(
        "kProgresoExamenesDia",
        "Exams per day, last two weeks",
        "Exámenes por día, últimas dos semanas",
        "Tests par jour, deux semaines",
        "Tests pro Tag, letzte zwei Wochen",
        "Testes por dia, últimas duas semanas",
        "Test al giorno, ultime due settimane",
    ),
    T(
        "kProgresoMinutosDia",
        "Minutes trained per day",
        "Minutos de entrenamiento por día",
        "Minutes d'entraînement par jour",
        "Übungsminuten pro Tag",
        "Minutos de treino por dia",
        "Minuti di allenamento al giorno",
    ),
    T(
        "kProgresoConfusiones",
        "Most often confused",
        "Confusiones más frecuentes",
        "Confusions les plus fréquentes",
        "Am häufigsten verwechselt",
        "Confusões mais frequentes",
        "Confusioni più frequenti",
    ),
    T("kConfusionOyes", "You hear", "Oyes", "Vous entendez", "Du hörst", "Você ouve", "Senti"),
    T("kConfusionComo", "as", "como", "comme", "als", "como", "come"),
    T("kConfusionVeces", "times", "veces", "fois", "Mal", "vezes", "volte"),
    T(
        "kProgresoVacio",
        "No checked exams yet. Check an exam and your progress shows here.",
        "Aún no hay exámenes comprobados. Comprueba uno y aquí verás tu progreso.",
        "Aucun test corrigé pour l'instant. Corrigez un test et vos progrès s'afficheront ici.",
        "Noch keine geprüften Tests. Lass einen Test prüfen, dann erscheint hier dein Fortschritt.",
        "Ainda não há testes corrigidos. Corrija um teste e seu progresso aparecerá aqui.",
        "Nessun test corretto per ora. Correggi un test e qui vedrai i tuoi progressi.",
    ),
    T(
        "kProgresoSinSeries",
        "None of the switched-on intervals was asked in the last six weeks.",
        "Ninguno de los intervalos activos se ha preguntado en las últimas seis semanas.",
        "Aucun des intervalles activés n'a été demandé ces six dernières semaines.",
        "Keines der eingeschalteten Intervalle wurde in den letzten sechs Wochen abgefragt.",
        "Nenhum dos intervalos ativados foi pedido nas últimas seis semanas.",
        "Nessuno degli intervalli attivi è stato chiesto nelle ultime sei settimane.",
    ),
    T(
        "kProgresoSinConfusiones",
        "No mix-ups so far.",
        "Ninguna confusión hasta ahora.",
        "Aucune confusion pour l'instant.",
        "Bisher keine Verwechslungen.",
        "Nenhuma confusão até agora.",
        "Nessuna confusione finora.",
    ),
    T(
        "kPracticarFallos",
        "Practise what you miss",
        "Practicar lo que fallas",
        "Travailler vos erreurs",
        "Schwächen üben",
        "Praticar o que você erra",
        "Allena ciò che sbagli",
    ),
    T(
        "kProgresoSemanasNota",
        "The last six weeks, this week on the right.",
        "Las últimas seis semanas, esta a la derecha.",
        "Les six dernières semaines, cette semaine à droite.",
        "Die letzten sechs Wochen, diese Woche rechts.",
        "As últimas seis semanas, esta semana à direita.",
        "Le ultime sei settimane, questa settimana a destra.",
    ),
    T("kConfusionVez", "time", "vez", "fois", "Mal", "vez", "volta"),
    T("kIrAjustes", "Settings", "Ajustes", "Réglages", "Einstellungen", "Configurações", "Impostazioni"),
    T("kTituloAjustes", "Settings", "Ajustes", "Réglages", "Einstellungen", "Configurações", "Impostazioni"),
    T(
        "kTamanoTexto",
        "Text size",
        "Tamaño del texto",
        "Taille du texte",
        "Textgröße",
        "Tamanho do texto",
        "Dimensione del testo",
    ),
    T(
        "kAvisoAjustesApartado",
        "Your settings could not be read. They were set aside and the defaults are back.",
        "No se pudieron leer tus ajustes. Se han apartado y vuelven los de siempre.",
        "Vos réglages n'ont pas pu être lus. Ils ont été mis de côté et les réglages par défaut sont rétablis.",
        "Deine Einstellungen konnten nicht gelesen werden. Sie wurden beiseitegelegt, es gelten wieder die Standardwerte.",
        "Não foi possível ler suas configurações. Elas foram guardadas à parte e as padrão voltaram.",
        "Non è stato possibile leggere le tue impostazioni. Sono state messe da parte e tornano quelle predefinite.",
    ),
    T("kNombrePregunta", "Question", "Pregunta", "Question", "Frage", "Questão", "Domanda"),
    T("kNombreBien", "right", "correcta", "juste", "richtig", "certa", "giusta"),
    T("kNombreMal", "wrong", "incorrecta", "fausse", "falsch", "errada", "sbagliata"),
    T("kNombrePreguntado", "asked", "se preguntó", "demandé", "gefragt war", "a pergunta era", "era richiesto"),
    T(
        "kHistorialSoloLectura",
        "Your exam history can be read but not written: it is shown, and new exams cannot be added to it.",
        "Tu historial de exámenes se puede leer pero no escribir: se muestra, pero no se le pueden añadir exámenes nuevos.",
        "L'historique de vos tests peut être lu mais pas modifié : il est affiché, mais les nouveaux tests ne peuvent pas y être ajoutés.",
        "Dein Testverlauf kann gelesen, aber nicht geschrieben werden: Er wird angezeigt, neue Tests können nicht hinzugefügt werden.",
        "Seu histórico de testes pode ser lido, mas não gravado: ele é mostrado, mas novos testes não podem ser adicionados.",
        "La cronologia dei tuoi test si può leggere ma non scrivere: viene mostrata, ma non si possono aggiungere nuovi test.",
    ),
    T(
        "kHistorialVersionPosterior",
        "Your exam history comes from a newer version of the app: it is shown as it is, and new exams are not added to it.",
        "Tu historial de exámenes viene de una versión más nueva de la aplicación: se muestra tal cual y no se le añaden exámenes nuevos.",
        "L'historique de vos tests vient d'une version plus récente de l'application : il est affiché tel quel et les nouveaux tests n'y sont pas ajoutés.",
        "Dein Testverlauf stammt aus einer neueren Version der App: Er wird unverändert angezeigt, neue Tests werden nicht hinzugefügt.",
        "Seu histórico de testes vem de uma versão mais nova do aplicativo: ele é mostrado como está e novos testes não são adicionados.",
        "La cronologia dei tuoi test viene da una versione più recente dell'app: viene mostrata così com'è e i nuovi test non vengono aggiunti.",
    ),
    T(
        "kHistorialFilasOmitidas",
        "Some entries of your exam history could not be read and are left out; all the others are shown.",
        "Algunas entradas de tu historial de exámenes no se pudieron leer y se omiten; todas las demás se muestran.",
        "Certaines entrées de l'historique de vos tests sont illisibles et ont été écartées ; toutes les autres sont affichées.",
        "Einige Einträge deines Testverlaufs waren unlesbar und werden ausgelassen; alle anderen werden angezeigt.",
        "Algumas entradas do seu histórico de testes não puderam ser lidas e foram omitidas; todas as outras são mostradas.",
        "Alcune voci della cronologia dei tuoi test non si potevano leggere e sono escluse; tutte le altre sono mostrate.",
    ),
    T(
        "kHistorialOcupado",
        "Your exam history is in use by another program. This exam is kept and will be added as soon as it is free.",
        "Otro programa está usando tu historial de exámenes. Este examen se guarda y se añadirá en cuanto quede libre.",
        "Un autre programme utilise l'historique de vos tests. Ce test est conservé et sera ajouté dès qu'il sera libre.",
        "Ein anderes Programm benutzt deinen Testverlauf. Dieser Test bleibt erhalten und wird hinzugefügt, sobald er frei ist.",
        "Outro programa está usando seu histórico de testes. Este teste fica guardado e será adicionado assim que ele estiver livre.",
        "Un altro programma sta usando la cronologia dei tuoi test. Questo test viene conservato e sarà aggiunto appena sarà libera.",
    ),
    T("kAyudaTitulo", "Keys", "Teclas", "Touches du clavier", "Tasten", "Teclas", "Tasti"),
    T(
        "kAyudaTab",
        "Tab, Shift+Tab: next, previous control",
        "Tab, Mayús+Tab: control siguiente, anterior",
        "Tab, Maj+Tab : élément suivant, précédent",
        "Tab, Umschalt+Tab: nächstes, voriges Element",
        "Tab, Shift+Tab: próximo controle, anterior",
        "Tab, Maiusc+Tab: comando successivo, precedente",
    ),
    T(
        "kAyudaPulsar",
        "Enter or Space: press the control in the ring",
        "Intro o Espacio: pulsar el control del marco",
        "Entrée ou Espace : activer l'élément encadré",
        "Enter oder Leertaste: das umrandete Element drücken",
        "Enter ou Espaço: acionar o controle destacado",
        "Invio o Spazio: premi il comando evidenziato",
    ),
    T(
        "kAyudaFlechas",
        "Arrows: move in a list or grid; ← → move a slider",
        "Flechas: moverse en una lista o cuadrícula; ← → mueven un deslizador",
        "Flèches : se déplacer dans une liste ou une grille ; ← → règlent un curseur",
        "Pfeiltasten: in Listen und Rastern wandern; ← → stellen einen Regler",
        "Setas: andar por listas e grades; ← → ajustam um controle deslizante",
        "Frecce: muoversi in elenchi e griglie; ← → regolano un cursore",
    ),
    T("kAyudaAtras", "Esc: back", "Esc: atrás", "Échap : retour", "Esc: zurück", "Esc: voltar", "Esc: indietro"),
    T(
        "kAyudaAyuda",
        "F1 or ?: show or hide this list",
        "F1 o ?: mostrar u ocultar esta lista",
        "F1 ou ? : afficher ou masquer cette liste",
        "F1 oder ?: diese Liste zeigen oder ausblenden",
        "F1 ou ?: mostrar ou ocultar esta lista",
        "F1 o ?: mostra o nascondi questo elenco",
    ),
    T(
        "kAyudaEscucharTeclas",
        "Space: listen, or listen again · Enter: answer",
        "Espacio: escuchar o volver a escuchar · Intro: responder",
        "Espace : écouter, ou réécouter · Entrée : répondre",
        "Leertaste: anhören oder noch einmal anhören · Enter: antworten",
        "Espaço: ouvir ou ouvir de novo · Enter: responder",
        "Spazio: ascolta o riascolta · Invio: rispondi",
    ),
    T(
        "kAyudaEntrenarTeclas",
        "1–9: give that answer to the question in the ring · Enter: check, then the solution or your answers",
        "1–9: dar esa respuesta a la pregunta del marco · Intro: comprobar, luego la solución o tus respuestas",
        "1–9 : donner cette réponse à la question encadrée · Entrée : corriger, puis la solution ou vos réponses",
        "1–9: diese Antwort der umrandeten Frage geben · Enter: prüfen, dann die Lösung oder deine Antworten",
        "1–9: dar essa resposta à pergunta destacada · Enter: corrigir, depois a solução ou suas respostas",
        "1–9: dai quella risposta alla domanda evidenziata · Invio: correggi, poi la soluzione o le tue risposte",
    ),
    T(
        "kAyudaRepasoTeclas",
        "R: after the check, hear the question in the ring again · N: new exam",
        "R: tras comprobar, volver a oír la pregunta del marco · N: nuevo examen",
        "R : après la correction, réécouter la question encadrée · N : nouveau test",
        "R: nach dem Prüfen die umrandete Frage noch einmal hören · N: neuer Test",
        "R: depois de corrigir, ouvir de novo a pergunta destacada · N: novo teste",
        "R: dopo la correzione, riascolta la domanda evidenziata · N: nuovo test",
    ),
    # The singing exercise. {intervalo} is one of the interval names below, {cents} a whole number.
    T("kIrCantar", "Sing", "Cantar", "Chanter", "Singen", "Cantar", "Cantare"),
    T("kTituloCantar", "Sing it back", "Cántalo tú", "Chantez-le", "Sing es nach", "Cante você", "Cantalo tu"),
    T(
        "kCantarArriba",
        "Sing {intervalo} up",
        "Canta {intervalo} ascendente",
        "Chantez {intervalo} ascendante",
        "Sing {intervalo} aufwärts",
        "Cante {intervalo} ascendente",
        "Canta {intervalo} ascendente",
    ),
    T(
        "kCantarAbajo",
        "Sing {intervalo} down",
        "Canta {intervalo} descendente",
        "Chantez {intervalo} descendante",
        "Sing {intervalo} abwärts",
        "Cante {intervalo} descendente",
        "Canta {intervalo} discendente",
    ),
    T(
        "kCantarAlto",
        "{intervalo}: +{cents} cents sharp",
        "{intervalo}: +{cents} cents alto",
        "{intervalo} : +{cents} cents trop haut",
        "{intervalo}: +{cents} Cent zu hoch",
        "{intervalo}: +{cents} cents acima",
        "{intervalo}: +{cents} cent crescente",
    ),
    T(
        "kCantarBajo",
        "{intervalo}: -{cents} cents flat",
        "{intervalo}: -{cents} cents bajo",
        "{intervalo} : -{cents} cents trop bas",
        "{intervalo}: -{cents} Cent zu tief",
        "{intervalo}: -{cents} cents abaixo",
        "{intervalo}: -{cents} cent calante",
    ),
    T(
        "kCantarAfinado",
        "{intervalo}: in tune",
        "{intervalo}: afinado",
        "{intervalo} : juste",
        "{intervalo}: sauber getroffen",
        "{intervalo}: afinado",
        "{intervalo}: intonato",
    ),
    T("kCantarBien", "Right!", "¡Bien!", "Juste !", "Richtig!", "Certo!", "Giusto!"),
    T(
        "kCantarMal",
        "Not quite: listen and try again",
        "Todavía no: escucha y vuelve a intentarlo",
        "Pas tout à fait : écoutez et recommencez",
        "Noch nicht ganz: hör hin und versuch es noch einmal",
        "Ainda não: escute e tente de novo",
        "Non ancora: ascolta e riprova",
    ),
    T("kCantarEscuchando", "Listening…", "Escuchando…", "À l'écoute…", "Ich höre zu …", "Ouvindo…", "In ascolto…"),
    T(
        "kCantarSinMicrofono",
        "No microphone found. Connect one to sing the intervals.",
        "No se encuentra ningún micrófono. Conecta uno para cantar los intervalos.",
        "Aucun micro trouvé. Branchez-en un pour chanter les intervalles.",
        "Kein Mikrofon gefunden. Schließ eins an, um die Intervalle zu singen.",
        "Nenhum microfone encontrado. Conecte um para cantar os intervalos.",
        "Nessun microfono trovato. Collegane uno per cantare gli intervalli.",
    ),
    T(
        "kCantarMicrofonoRechazado",
        "The microphone could not be opened. Allow access to it to sing the intervals.",
        "No se pudo abrir el micrófono. Permite el acceso para cantar los intervalos.",
        "Impossible d'ouvrir le micro. Autorisez l'accès pour chanter les intervalles.",
        "Das Mikrofon ließ sich nicht öffnen. Erlaube den Zugriff, um die Intervalle zu singen.",
        "Não foi possível abrir o microfone. Permita o acesso para cantar os intervalos.",
        "Impossibile aprire il microfono. Consenti l'accesso per cantare gli intervalli.",
    ),
    T(
        "kCantarComoSeHace",
        "Listen to the first note, sing it, then sing the second. Hold each for a moment.",
        "Escucha la primera nota, cántala y luego canta la segunda. Mantén cada una un momento.",
        "Écoutez la première note, chantez-la, puis chantez la seconde. Tenez chacune un instant.",
        "Hör dir den ersten Ton an, sing ihn und dann den zweiten. Halte jeden einen Moment.",
        "Escute a primeira nota, cante-a e depois cante a segunda. Sustente cada uma por um momento.",
        "Ascolta la prima nota, cantala, poi canta la seconda. Tieni ciascuna per un momento.",
    ),
    T("kNombreIntervalo1", "a minor second", "una segunda menor", "une seconde mineure", "eine kleine Sekunde", "uma segunda menor", "una seconda minore"),
    T("kNombreIntervalo2", "a major second", "una segunda mayor", "une seconde majeure", "eine große Sekunde", "uma segunda maior", "una seconda maggiore"),
    T("kNombreIntervalo3", "a minor third", "una tercera menor", "une tierce mineure", "eine kleine Terz", "uma terça menor", "una terza minore"),
    T("kNombreIntervalo4", "a major third", "una tercera mayor", "une tierce majeure", "eine große Terz", "uma terça maior", "una terza maggiore"),
    T("kNombreIntervalo5", "a perfect fourth", "una cuarta justa", "une quarte juste", "eine reine Quarte", "uma quarta justa", "una quarta giusta"),
    T("kNombreIntervalo6", "a tritone", "un tritono", "un triton", "einen Tritonus", "um trítono", "un tritono"),
    T("kNombreIntervalo7", "a perfect fifth", "una quinta justa", "une quinte juste", "eine reine Quinte", "uma quinta justa", "una quinta giusta"),
    T("kNombreIntervalo8", "a minor sixth", "una sexta menor", "une sixte mineure", "eine kleine Sexte", "uma sexta menor", "una sesta minore"),
    T("kNombreIntervalo9", "a major sixth", "una sexta mayor", "une sixte majeure", "eine große Sexte", "uma sexta maior", "una sesta maggiore"),
    T("kNombreIntervalo10", "a minor seventh", "una séptima menor", "une septième mineure", "eine kleine Septime", "uma sétima menor", "una settima minore"),
    T("kNombreIntervalo11", "a major seventh", "una séptima mayor", "une septième majeure", "eine große Septime", "uma sétima maior", "una settima maggiore"),
    T("kNombreIntervalo12", "an octave", "una octava", "une octave", "eine Oktave", "uma oitava", "un'ottava"),
    T("kNombreIntervalo13", "a minor ninth", "una novena menor", "une neuvième mineure", "eine kleine None", "uma nona menor", "una nona minore"),
    T("kNombreIntervalo14", "a major ninth", "una novena mayor", "une neuvième majeure", "eine große None", "uma nona maior", "una nona maggiore"),
    T("kNombreIntervalo15", "a minor tenth", "una décima menor", "une dixième mineure", "eine kleine Dezime", "uma décima menor", "una decima minore"),
    T("kNombreIntervalo16", "a major tenth", "una décima mayor", "une dixième majeure", "eine große Dezime", "uma décima maior", "una decima maggiore"),
    T("kNombreIntervalo17", "a perfect eleventh", "una undécima justa", "une onzième juste", "eine reine Undezime", "uma décima primeira justa", "un'undicesima giusta"),
    T("kNombreIntervalo18", "an augmented eleventh", "una undécima aumentada", "une onzième augmentée", "eine übermäßige Undezime", "uma décima primeira aumentada", "un'undicesima eccedente"),
    T("kNombreIntervalo19", "a perfect twelfth", "una duodécima justa", "une douzième juste", "eine reine Duodezime", "uma décima segunda justa", "una dodicesima giusta"),
    T("kCantarRepetir", "Replay", "Repetir", "Réécouter", "Nochmal anhören", "Ouvir de novo", "Riascolta"),
    # The settings panel's theme.
    T("kTema", "Theme", "Tema", "Thème", "Farbschema", "Tema", "Tema"),
    T("kTemaOscuro", "Dark theme", "Tema oscuro", "Thème sombre", "Dunkles Farbschema", "Tema escuro", "Tema scuro"),
    # The window on the desktop.
    T(
        "kAyudaPantallaCompleta",
        "F11: full screen on or off",
        "F11: activar o desactivar la pantalla completa",
        "F11 : activer ou quitter le plein écran",
        "F11: Vollbild ein- oder ausschalten",
        "F11: ativar ou desativar a tela cheia",
        "F11: attiva o disattiva lo schermo intero",
    ),
    # The sung intervals on the progress page ({bien} of {veces} sung right, the average
    # cents off) and the singing section of the settings.
    T("kProgresoCanto", "Sung intervals", "Intervalos cantados", "Intervalles chantés", "Gesungene Intervalle", "Intervalos cantados", "Intervalli cantati"),
    T(
        "kProgresoCantoAlto",
        "{intervalo}: {bien} of {veces} right, on average {cents} cents sharp",
        "{intervalo}: {bien} de {veces} bien, de media {cents} cents alto",
        "{intervalo} : {bien} sur {veces} réussis, en moyenne {cents} cents trop haut",
        "{intervalo}: {bien} von {veces} richtig, im Schnitt {cents} Cent zu hoch",
        "{intervalo}: {bien} de {veces} certos, em média {cents} cents acima",
        "{intervalo}: {bien} su {veces} giusti, in media {cents} cent crescente",
    ),
    T(
        "kProgresoCantoBajo",
        "{intervalo}: {bien} of {veces} right, on average {cents} cents flat",
        "{intervalo}: {bien} de {veces} bien, de media {cents} cents bajo",
        "{intervalo} : {bien} sur {veces} réussis, en moyenne {cents} cents trop bas",
        "{intervalo}: {bien} von {veces} richtig, im Schnitt {cents} Cent zu tief",
        "{intervalo}: {bien} de {veces} certos, em média {cents} cents abaixo",
        "{intervalo}: {bien} su {veces} giusti, in media {cents} cent calante",
    ),
    T(
        "kProgresoCantoAfinado",
        "{intervalo}: {bien} of {veces} right, in tune on average",
        "{intervalo}: {bien} de {veces} bien, afinado de media",
        "{intervalo} : {bien} sur {veces} réussis, juste en moyenne",
        "{intervalo}: {bien} von {veces} richtig, im Schnitt sauber",
        "{intervalo}: {bien} de {veces} certos, afinado em média",
        "{intervalo}: {bien} su {veces} giusti, intonato in media",
    ),
    T("kAjustesCanto", "Singing", "Canto", "Chant", "Singen", "Canto", "Canto"),
    T(
        "kCantoAvanzado",
        "Advanced: right within 25 cents (instead of 50)",
        "Avanzado: margen de 25 cents (en vez de 50)",
        "Avancé : juste à 25 cents près (au lieu de 50)",
        "Fortgeschritten: richtig bis 25 Cent daneben (statt 50)",
        "Avançado: certo com até 25 cents de diferença (em vez de 50)",
        "Avanzato: giusto entro 25 cent (invece di 50)",
    ),
    # The drill, the progress page's suggestion and compare control, the starter set.
    # Texts followed by " <interval>" or " <number>" end where that piece goes on.
    T("kIrPracticar", "Drill", "Práctica", "Exercices", "Üben", "Treino", "Esercizi"),
    T("kTituloPracticar", "Drill", "Práctica", "Exercices", "Üben", "Treino", "Esercizi"),
    T("kPracticarEmpezar", "Start", "Empezar", "Commencer", "Los geht's", "Começar", "Inizia"),
    T("kPracticarPreguntas", "Questions:", "Preguntas:", "Questions :", "Fragen:", "Perguntas:", "Domande:"),
    T("kPracticarRepetir", "Hear again", "Oír otra vez", "Réécouter", "Noch einmal hören", "Ouvir de novo", "Riascolta"),
    T("kPracticarBien", "Right:", "Bien:", "Juste :", "Richtig:", "Certo:", "Giusto:"),
    T("kPracticarMal", "Not quite, it was", "No, era", "Pas tout à fait, c'était", "Nicht ganz, es war", "Não, era", "Non proprio, era"),
    T("kPracticarPregunta", "Question", "Pregunta", "Question", "Frage", "Pergunta", "Domanda"),
    T("kPracticarEscucha", "Listen:", "Escucha:", "Écoutez :", "Hör zu:", "Ouça:", "Ascolta:"),
    T("kPracticarFin", "Done. Score:", "Terminado. Aciertos:", "Terminé. Score :", "Fertig. Ergebnis:", "Pronto. Acertos:", "Fatto. Punteggio:"),
    T(
        "kPracticarElige",
        "One question at a time: answer as soon as you hear it.",
        "Una pregunta cada vez: responde en cuanto la oigas.",
        "Une question à la fois : répondez dès que vous l'entendez.",
        "Eine Frage nach der anderen: antworte, sobald du sie hörst.",
        "Uma pergunta por vez: responda assim que ouvir.",
        "Una domanda alla volta: rispondi appena la senti.",
    ),
    T("kSugerenciaTitulo", "What next", "Qué sigue", "Et maintenant", "Wie geht's weiter", "E agora", "E adesso"),
    T(
        "kSugerenciaPracticar",
        "Practise these side by side:",
        "Practica estos juntos:",
        "Travaillez-les côte à côte :",
        "Übe diese nebeneinander:",
        "Pratique estes lado a lado:",
        "Esercitati su questi insieme:",
    ),
    T("kSugerenciaBoton", "Practise these", "Practicarlos", "Les travailler", "Diese üben", "Praticar estes", "Esercitati"),
    T(
        "kSugerenciaAnadir",
        "Well done. Add an interval:",
        "Muy bien. Añade un intervalo:",
        "Très bien. Ajoutez un intervalle :",
        "Sehr gut. Nimm ein Intervall dazu:",
        "Muito bem. Acrescente um intervalo:",
        "Molto bene. Aggiungi un intervallo:",
    ),
    T(
        "kSugerenciaSeguir",
        "Keep going: a little every day.",
        "Sigue así: un poco cada día.",
        "Continuez : un peu chaque jour.",
        "Mach weiter: jeden Tag ein bisschen.",
        "Continue assim: um pouco todo dia.",
        "Continua così: un po' ogni giorno.",
    ),
    T("kComparar", "Compare", "Comparar", "Comparer", "Vergleichen", "Comparar", "Confronta"),
    T("kIniciales", "Starter set", "Para empezar", "Pour commencer", "Für den Anfang", "Para começar", "Per iniziare"),
    T(
        "kInicialesHecho",
        "M2 ↑, P5 ↑ and P8 ↑ are switched on. Save to train them.",
        "M2 ↑, P5 ↑ y P8 ↑ están activados. Guarda para entrenarlos.",
        "M2 ↑, P5 ↑ et P8 ↑ sont activés. Enregistrez pour les travailler.",
        "M2 ↑, P5 ↑ und P8 ↑ sind eingeschaltet. Speichere, um sie zu üben.",
        "M2 ↑, P5 ↑ e P8 ↑ estão ativados. Salve para treiná-los.",
        "M2 ↑, P5 ↑ e P8 ↑ sono attivi. Salva per allenarli.",
    ),
    T("kSugerenciaAnadirBoton", "Switch it on", "Activarlo", "L’activer", "Einschalten", "Ativar", "Attivalo"),
    T(
        "kSugerenciaAnadirHecho",
        "The new interval is switched on. Save to train it.",
        "El nuevo intervalo está activado. Guarda para entrenarlo.",
        "Le nouvel intervalle est activé. Enregistrez pour le travailler.",
        "Das neue Intervall ist eingeschaltet. Speichere, um es zu üben.",
        "O novo intervalo foi ativado. Salve para treiná-lo.",
        "Il nuovo intervallo è attivo. Salva per allenarlo.",
    ),
    T("kPracticarTuRespuesta", "You said", "Dijiste", "Vous avez dit", "Du hast gesagt", "Você disse", "Hai detto"),
    T("kPracticarPuntuacion", "Score:", "Aciertos:", "Score :", "Ergebnis:", "Acertos:", "Punteggio:"),
    # The settings panel's sound.
    T("kTituloInstrumento", "Instrument", "Instrumento", "Instrument", "Instrument", "Instrumento", "Strumento"),
    T("kInstrumentoPiano", "Piano", "Piano", "Piano", "Klavier", "Piano", "Pianoforte"),
    T(
        "kInstrumentoEpiano",
        "Electric piano",
        "Piano eléctrico",
        "Piano électrique",
        "E-Piano",
        "Piano elétrico",
        "Piano elettrico",
    ),
    T(
        "kInstrumentoGuitarra",
        "Classical guitar",
        "Guitarra clásica",
        "Guitare classique",
        "Konzertgitarre",
        "Violão",
        "Chitarra classica",
    ),
    T("kInstrumentoCuerdas", "Strings", "Cuerdas", "Cordes", "Streicher", "Cordas", "Archi"),
    T("kInstrumentoFlauta", "Flute", "Flauta", "Flûte", "Flöte", "Flauta", "Flauto"),
    T("kInstrumentoClarinete", "Clarinet", "Clarinete", "Clarinette", "Klarinette", "Clarinete", "Clarinetto"),
    T("kInstrumentoTrompa", "French horn", "Trompa", "Cor", "Horn", "Trompa", "Corno"),
    T("kInstrumentoCoro", "Choir", "Coro", "Chœur", "Chor", "Coro", "Coro"),
    T("kInstrumentoOrgano", "Organ", "Órgano", "Orgue", "Orgel", "Órgão", "Organo"),
    T(
        "kInstrumentoAleatorio",
        "A different one each question",
        "Un instrumento distinto en cada pregunta",
        "Un instrument différent à chaque question",
        "Bei jeder Frage ein anderes Instrument",
        "Um instrumento diferente a cada pergunta",
        "Uno strumento diverso a ogni domanda",
    ),
    T("kVolumen", "Volume", "Volumen", "Volume", "Lautstärke", "Volume", "Volume"),
]

# The songs of the theory pages that introduce intervals: one block per interval,
# "↑" rising songs, "↓" falling ones, "≡" a harmonic cue where one helps. A tune
# that starts on a repeated note counts from its first leap.
SONGS = [
    T("kCancionesVer", "♪ Songs", "♪ Canciones", "♪ Chansons", "♪ Lieder", "♪ Músicas", "♪ Canzoni"),
    T(
        "kCancionesOcultar",
        "♪ Back to the text",
        "♪ Volver al texto",
        "♪ Retour au texte",
        "♪ Zum Text",
        "♪ Voltar ao texto",
        "♪ Torna al testo",
    ),
    T(
        "kCancionesAyuda",
        "Each interval opens a tune you know: sing its start and compare. ▶ plays the leap.",
        "Cada intervalo abre una melodía que conoces: canta su comienzo y compara. ▶ toca el salto.",
        "Chaque intervalle ouvre un air que vous connaissez : chantez son début et comparez. ▶ joue le saut.",
        "Jedes Intervall eröffnet eine Melodie, die du kennst: Sing ihren Anfang und vergleiche. ▶ spielt den Sprung.",
        "Cada intervalo abre uma melodia que você conhece: cante o começo e compare. ▶ toca o salto.",
        "Ogni intervallo apre una melodia che conosci: canta il suo inizio e confronta. ▶ suona il salto.",
    ),
    T(
        "kCancionesM2Menor",
        "↑ Jaws · The Pink Panther\n↓ Für Elise\n≡ a harsh rub: two neighbouring keys at once",
        "↑ Tiburón · La Pantera Rosa\n↓ Para Elisa\n≡ un roce áspero: dos teclas vecinas a la vez",
        "↑ Les Dents de la mer · La Panthère rose\n↓ La Lettre à Élise\n≡ un frottement âpre : deux touches voisines ensemble",
        "↑ Der weiße Hai · Der rosarote Panther\n↓ Für Elise\n≡ eine harte Reibung: zwei Nachbartasten zugleich",
        "↑ Tubarão · A Pantera Cor-de-Rosa\n↓ Für Elise (Beethoven)\n≡ um atrito áspero: duas teclas vizinhas juntas",
        "↑ Lo squalo · La Pantera Rosa\n↓ Per Elisa\n≡ uno sfregamento aspro: due tasti vicini insieme",
    ),
    T(
        "kCancionesM2Mayor",
        "↑ Happy Birthday (the first leap) · Frère Jacques\n↓ Mary Had a Little Lamb · Yesterday (The Beatles)",
        "↑ Cumpleaños feliz (el primer salto) · Martinillo\n↓ Yesterday (The Beatles)",
        "↑ Frère Jacques · Au clair de la lune (le premier saut)\n↓ Yesterday (The Beatles)",
        "↑ Alle meine Entchen · Bruder Jakob\n↓ Yesterday (The Beatles)",
        "↑ Parabéns a você (o primeiro salto)\n↓ Yesterday (The Beatles)",
        "↑ Fra Martino · Tanti auguri a te (il primo salto)\n↓ Yesterday (The Beatles)",
    ),
    T(
        "kCancionesM3Menor",
        "↑ Greensleeves · Brahms’ Lullaby (the first leap)\n↓ Hey Jude · This Old Man\n≡ the lower third of a minor chord",
        "↑ Greensleeves · Canción de cuna de Brahms (el primer salto)\n↓ Hey Jude\n≡ la tercera inferior de un acorde menor",
        "↑ Greensleeves · Berceuse de Brahms (le premier saut)\n↓ Hey Jude\n≡ la tierce du bas d'un accord mineur",
        "↑ Guten Abend, gut’ Nacht (der erste Sprung)\n↓ Kuckuck, Kuckuck · Hänschen klein\n≡ die untere Terz eines Mollakkords",
        "↑ Greensleeves · Canção de ninar de Brahms (o primeiro salto)\n↓ Hey Jude\n≡ a terça de baixo de um acorde menor",
        "↑ Greensleeves · Ninna nanna di Brahms (il primo salto)\n↓ Hey Jude\n≡ la terza inferiore di un accordo minore",
    ),
    T(
        "kCancionesM3Mayor",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ Beethoven’s Fifth (the first leap) · Swing Low, Sweet Chariot\n≡ the lower third of a major chord, bright",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ Quinta sinfonía de Beethoven (el primer salto)\n≡ la tercera inferior de un acorde mayor, luminosa",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ Cinquième Symphonie de Beethoven (le premier saut)\n≡ la tierce du bas d'un accord majeur, lumineuse",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ Beethovens 5. Sinfonie (der erste Sprung)\n≡ die untere Terz eines Durakkords, hell",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ 5ª Sinfonia de Beethoven (o primeiro salto)\n≡ a terça de baixo de um acorde maior, luminosa",
        "↑ When the Saints Go Marching In · Kumbaya\n↓ Quinta sinfonia di Beethoven (il primo salto)\n≡ la terza inferiore di un accordo maggiore, luminosa",
    ),
    T(
        "kCancionesP4",
        "↑ Here Comes the Bride · Amazing Grace\n↓ Eine kleine Nachtmusik (Mozart)",
        "↑ La cucaracha (el primer salto) · Marcha nupcial de Wagner\n↓ Pequeña serenata nocturna de Mozart",
        "↑ La Marseillaise (le premier saut) · Marche nuptiale de Wagner\n↓ Petite Musique de nuit de Mozart",
        "↑ O Tannenbaum · Treulich geführt (Wagner)\n↓ Eine kleine Nachtmusik (Mozart)",
        "↑ Marcha nupcial de Wagner · Amazing Grace\n↓ Pequena serenata noturna de Mozart",
        "↑ Bella ciao · Marcia nuziale di Wagner\n↓ Piccola serenata notturna di Mozart",
    ),
    T(
        "kCancionesA4",
        "↑ Maria (West Side Story)\n↓ Black Sabbath: the leap after its opening octave\n≡ the tritone inside a dominant seventh chord, B–F in G7",
        "↑ María (West Side Story)\n↓ Black Sabbath: el salto tras su octava inicial\n≡ el tritono de un acorde de séptima de dominante, Si–Fa en Sol7",
        "↑ Maria (West Side Story)\n↓ Black Sabbath : le saut qui suit l'octave du début\n≡ le triton d'un accord de septième de dominante, Si–Fa dans Sol7",
        "↑ Maria (West Side Story)\n↓ Black Sabbath: der Sprung nach der Oktave am Anfang\n≡ der Tritonus im Dominantseptakkord, H–F in G7",
        "↑ Maria (West Side Story)\n↓ Black Sabbath: o salto depois da oitava inicial\n≡ o trítono de um acorde de sétima da dominante, Si–Fá em Sol7",
        "↑ Maria (West Side Story)\n↓ Black Sabbath: il salto dopo l'ottava iniziale\n≡ il tritono di un accordo di settima di dominante, Si–Fa in Sol7",
    ),
    T(
        "kCancionesP5",
        "↑ Twinkle, Twinkle, Little Star (the first leap)\n↓ The Flintstones\n≡ the power chord of rock guitar, open and hollow",
        "↑ Estrellita, ¿dónde estás? (el primer salto)\n↓ Los Picapiedra\n≡ el acorde de quinta (power chord) de la guitarra de rock",
        "↑ Ah ! vous dirai-je, maman (le premier saut)\n↓ Les Pierrafeu\n≡ l'accord de quinte (power chord) de la guitare rock",
        "↑ Morgen kommt der Weihnachtsmann (der erste Sprung)\n↓ Familie Feuerstein\n≡ der Powerchord der Rockgitarre, offen und hohl",
        "↑ Brilha, brilha, estrelinha (o primeiro salto)\n↓ Os Flintstones\n≡ o power chord da guitarra de rock, aberto e oco",
        "↑ Brilla brilla la stellina (il primo salto)\n↓ Gli antenati\n≡ il power chord della chitarra rock, aperto e vuoto",
    ),
    T(
        "kCancionesM6Menor",
        "↑ The Entertainer: E–C, after D–D♯–E\n↓ The Entertainer: the C–E right after it",
        "↑ The Entertainer: Mi–Do, tras Re–Re♯–Mi\n↓ The Entertainer: el Do–Mi que sigue",
        "↑ The Entertainer : Mi–Do, après Ré–Ré♯–Mi\n↓ The Entertainer : le Do–Mi qui suit",
        "↑ The Entertainer: E–C, nach D–Dis–E\n↓ The Entertainer: das C–E gleich danach",
        "↑ The Entertainer: Mi–Dó, depois de Ré–Ré♯–Mi\n↓ The Entertainer: o Dó–Mi logo depois",
        "↑ The Entertainer: Mi–Do, dopo Re–Re♯–Mi\n↓ The Entertainer: il Do–Mi subito dopo",
    ),
    T(
        "kCancionesM6Mayor",
        "↑ My Bonnie Lies over the Ocean · Chopin’s Nocturne op. 9 no. 2\n↓ Nobody Knows the Trouble I’ve Seen",
        "↑ Nocturno op. 9 n.º 2 de Chopin · My Bonnie\n↓ Nobody Knows the Trouble I've Seen",
        "↑ Nocturne op. 9 n° 2 de Chopin · My Bonnie\n↓ Nobody Knows the Trouble I've Seen",
        "↑ Chopins Nocturne op. 9 Nr. 2 · My Bonnie\n↓ Nobody Knows the Trouble I’ve Seen",
        "↑ Noturno op. 9 n.º 2 de Chopin · My Bonnie\n↓ Nobody Knows the Trouble I've Seen",
        "↑ Notturno op. 9 n. 2 di Chopin · My Bonnie\n↓ Nobody Knows the Trouble I've Seen",
    ),
    T(
        "kCancionesM7Menor",
        "↑ Somewhere (West Side Story) · Star Trek\n↓ Watermelon Man (Herbie Hancock)\n≡ the outer notes of a dominant seventh chord, G–F in G7",
        "↑ Somewhere (West Side Story) · Star Trek\n↓ Watermelon Man (Herbie Hancock)\n≡ los extremos de un acorde de séptima de dominante, Sol–Fa en Sol7",
        "↑ Somewhere (West Side Story) · Star Trek\n↓ Watermelon Man (Herbie Hancock)\n≡ les notes extrêmes d'un accord de septième de dominante, Sol–Fa dans Sol7",
        "↑ Somewhere (West Side Story) · Raumschiff Enterprise\n↓ Watermelon Man (Herbie Hancock)\n≡ die Außentöne des Dominantseptakkords, G–F in G7",
        "↑ Somewhere (West Side Story) · Jornada nas Estrelas\n↓ Watermelon Man (Herbie Hancock)\n≡ os extremos de um acorde de sétima da dominante, Sol–Fá em Sol7",
        "↑ Somewhere (West Side Story) · Star Trek\n↓ Watermelon Man (Herbie Hancock)\n≡ le note estreme di un accordo di settima di dominante, Sol–Fa in Sol7",
    ),
    T(
        "kCancionesM7Mayor",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ the outer notes of a major seventh chord, C–B",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ los extremos de un acorde de séptima mayor, Do–Si",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ les notes extrêmes d'un accord de septième majeure, Do–Si",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ die Außentöne eines großen Septakkords, C–H",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ os extremos de um acorde de sétima maior, Dó–Si",
        "↑ Take On Me (a-ha)\n↓ I Love You (Cole Porter)\n≡ le note estreme di un accordo di settima maggiore, Do–Si",
    ),
    T(
        "kCancionesP8",
        "↑ Over the Rainbow (The Wizard of Oz)\n↓ Willow Weep for Me\n≡ a man and a woman singing the same tune",
        "↑ Over the Rainbow (El mago de Oz)\n↓ Willow Weep for Me\n≡ un hombre y una mujer que cantan la misma melodía",
        "↑ Over the Rainbow (Le Magicien d'Oz)\n↓ Willow Weep for Me\n≡ un homme et une femme qui chantent le même air",
        "↑ Over the Rainbow (Der Zauberer von Oz)\n↓ Willow Weep for Me\n≡ ein Mann und eine Frau, die dieselbe Melodie singen",
        "↑ Over the Rainbow (O Mágico de Oz)\n↓ Willow Weep for Me\n≡ um homem e uma mulher cantando a mesma melodia",
        "↑ Over the Rainbow (Il mago di Oz)\n↓ Willow Weep for Me\n≡ un uomo e una donna che cantano la stessa melodia",
    ),
    T(
        "kCancionesM9Menor",
        "= m2 + octave: Jaws, with its second note an octave higher; it sounds harsher still than the m2",
        "= m2 + octava: Tiburón, con su segunda nota una octava más alta; suena aún más áspera que la m2",
        "= m2 + octave : Les Dents de la mer, sa deuxième note une octave plus haut; elle est plus âpre encore que la m2",
        "= m2 + Oktave: Der weiße Hai, der zweite Ton eine Oktave höher; sie klingt noch härter als die m2",
        "= m2 + oitava: Tubarão, com a segunda nota uma oitava acima; soa ainda mais áspera que a m2",
        "= m2 + ottava: Lo squalo, con la seconda nota un'ottava sopra; suona ancora più aspra della m2",
    ),
    T(
        "kCancionesM9Mayor",
        "= M2 + octave: Frère Jacques, with its second note an octave higher",
        "= M2 + octava: Martinillo, con su segunda nota una octava más alta",
        "= M2 + octave : Frère Jacques, sa deuxième note une octave plus haut",
        "= M2 + Oktave: Bruder Jakob, der zweite Ton eine Oktave höher",
        "= M2 + oitava: Parabéns a você, com o primeiro salto uma oitava mais largo",
        "= M2 + ottava: Fra Martino, con la seconda nota un'ottava sopra",
    ),
    T(
        "kCancionesM10Menor",
        "= m3 + octave: Greensleeves, with its second note an octave higher",
        "= m3 + octava: Greensleeves, con su segunda nota una octava más alta",
        "= m3 + octave : Greensleeves, sa deuxième note une octave plus haut",
        "= m3 + Oktave: Greensleeves, der zweite Ton eine Oktave höher",
        "= m3 + oitava: Greensleeves, com a segunda nota uma oitava acima",
        "= m3 + ottava: Greensleeves, con la seconda nota un'ottava sopra",
    ),
    T(
        "kCancionesM10Mayor",
        "= M3 + octave: When the Saints Go Marching In, with its second note an octave higher",
        "= M3 + octava: When the Saints Go Marching In, con su segunda nota una octava más alta",
        "= M3 + octave : When the Saints Go Marching In, sa deuxième note une octave plus haut",
        "= M3 + Oktave: When the Saints Go Marching In, der zweite Ton eine Oktave höher",
        "= M3 + oitava: When the Saints Go Marching In, com a segunda nota uma oitava acima",
        "= M3 + ottava: When the Saints Go Marching In, con la seconda nota un'ottava sopra",
    ),
    T(
        "kCancionesP11",
        "= P4 + octave: Here Comes the Bride, with its second note an octave higher",
        "= P4 + octava: La cucaracha, con su primer salto una octava más ancho",
        "= P4 + octave : La Marseillaise, son premier saut élargi d'une octave",
        "= P4 + Oktave: O Tannenbaum, der zweite Ton eine Oktave höher",
        "= P4 + oitava: Marcha nupcial de Wagner, com a segunda nota uma oitava acima",
        "= P4 + ottava: Bella ciao, con la seconda nota un'ottava sopra",
    ),
    T(
        "kCancionesA11",
        "= A4 + octave: Maria (West Side Story), with its second note an octave higher",
        "= A4 + octava: María (West Side Story), con su segunda nota una octava más alta",
        "= A4 + octave : Maria (West Side Story), sa deuxième note une octave plus haut",
        "= A4 + Oktave: Maria (West Side Story), der zweite Ton eine Oktave höher",
        "= A4 + oitava: Maria (West Side Story), com a segunda nota uma oitava acima",
        "= A4 + ottava: Maria (West Side Story), con la seconda nota un'ottava sopra",
    ),
    T(
        "kCancionesP12",
        "= P5 + octave: Twinkle, Twinkle, Little Star, with its first leap an octave wider",
        "= P5 + octava: Estrellita, ¿dónde estás?, con su primer salto una octava más ancho",
        "= P5 + octave : Ah ! vous dirai-je, maman, son premier saut élargi d'une octave",
        "= P5 + Oktave: Morgen kommt der Weihnachtsmann, der erste Sprung um eine Oktave weiter",
        "= P5 + oitava: Brilha, brilha, estrelinha, com o primeiro salto uma oitava mais largo",
        "= P5 + ottava: Brilla brilla la stellina, con il primo salto allargato di un'ottava",
    ),
]
SONGS = [T(name, *map(keep_together, texts)) for name, texts in SONGS]


# Each language's typography, applied as its file is written.
def french(text):
    """No-break space before ; : ? ! and inside guillemets, curly apostrophes."""
    for mark in (";", ":", "?", "!"):
        text = text.replace(" " + mark, NBSP + mark)
    text = text.replace("« ", "«" + NBSP).replace(" »", NBSP + "»").replace("'", "\u2019")
    return keep_together(text)


def italian(text):
    return keep_together(text.replace("'", "\u2019"))


TYPOGRAPHY = {
    "EN": equals_together,
    "ES": equals_together,
    "FR": french,
    "DE": keep_together,
    "PT": keep_together,
    "IT": italian,
}


def constants(header):
    """The names of core/Textos.h's enums in namespace texto, with their values:
    an entry is "kName = 12", "kName = kOther" or "kName" (one past the one before)."""
    body = header.split("namespace texto {", 1)[1].split("}  // namespace texto", 1)[0]
    values = {}
    for enum in re.findall(r"enum : int \{(.*?)\};", body, re.S):
        following = 0
        for line in enum.splitlines():
            entry = line.split("//", 1)[0].strip()
            if not entry:
                continue
            match = re.fullmatch(r"(k\w+)(?:\s*=\s*(\w+))?,?", entry)
            if not match:
                raise SystemExit(f"core/Textos.h: cannot read {entry!r}")
            name, value = match.groups()
            if value is None:
                values[name] = following
            else:
                values[name] = int(value) if value.isdigit() else values[value]
            following = values[name] + 1
    return values


def is_marker(name):
    """The constants that close a block or count the texts name no text."""
    return name.startswith(("kFin", "kCantidad"))


def table(values):
    """Every text by index, as rows of all the languages; fails on a row that is not complete."""
    count = values["kCantidadTextos"]
    rows = [None] * count
    named = set()
    for name, texts in FIXED + MESSAGES + SONGS:
        if name not in values or is_marker(name):
            raise SystemExit(f"{name} is not a text of core/Textos.h")
        if name in named:
            raise SystemExit(f"{name} has two rows")
        index = values[name]
        if not 0 <= index < count:
            raise SystemExit(f"{name} = {index} is outside the {count} texts")
        if rows[index] is not None:
            raise SystemExit(f"{name} shares index {index} with another row")
        if len(texts) != len(LANGUAGES):
            raise SystemExit(f"{name}: write it as T(name, en, es, fr, de, pt, it)")
        for (lang, _), text in zip(LANGUAGES, texts):
            if not isinstance(text, str) or (texts[0] and not text.strip()):
                raise SystemExit(f"{name} {texts[0]!r} has no {lang} translation")
        named.add(name)
        rows[index] = texts
    missing = [name for name in values if not is_marker(name) and name not in named]
    if missing:
        raise SystemExit(f"no row for {', '.join(missing)}")
    return rows


def write(column, lang, name, rows, out_dir):
    typography = TYPOGRAPHY.get(lang, lambda text: text)
    texts = [typography(row[column]) if row else "" for row in rows]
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "assets" / "text", help="where the files go")
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    rows = table(constants(HEADER.read_text(encoding="utf-8")))
    for column, (lang, name) in enumerate(LANGUAGES):
        write(column, lang, name, rows, out)


if __name__ == "__main__":
    main()
