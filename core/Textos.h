#pragma once

// The table of texts and panel names. Index of every fixed label: label i of the start-up script's list shows text i
// of the current language, so these numbers are the order of the texts in every
// language catalogue (assets/text/<id>.xml). Append only: a number, once
// shipped, keeps its meaning. Texts 121 and up are messages the code asks for.
namespace texto {

enum : int {
    kTituloApp = 0,        // home: the app's name
    kLemaApp = 1,          // home: what the app is for
    kTituloIdiomas = 2,    // language panel: title
    kIdiomaActual = 3,     // language panel: "<language name> <text 3>"
    kCerrarIdiomas = 4,    // language panel: close button
    kIdiomaEtiqueta = 5,   // home: caption beside the language button
    kIrPersonalizar = 6,   // home: the way into training (the custom panel)
    kTituloEscuchar = 7,   // listening panel: title
    kResponder = 8,        // listening panel: respond button
    kTituloEntrenar = 9,   // answer panel: title
    kPreguntas = 10,       // answer panel: heading over the question buttons
    kRespuestas = 11,      // answer panel: heading over the answer buttons
    kBien = 12,            // answer panel: caption of the right count
    kMal = 13,             // answer panel: caption of the wrong count
    kNuevoExamen = 14,     // answer panel: new-exam button
    kAyudaRespuesta = 15,  // answer panel: how to answer (pick an interval, then questions)
    kCantidadFijos = 16
};

// Texts the code asks for by number.
enum : int {
    kNotificacionPocosIntervalos = 121,
    kEtiquetaRepeticiones = 122,
    kMensajeExamenListo = 123,
    kEscucharNuevo = 124,
    kEscuchando = 125,
    kMensajeLimite = 126,
    kContadorPregunta = 127,
    kContadorFin = 128,
    kComprobar = 129,
    kVerSolucion = 130,
    kVerMisRespuestas = 131,
    kResultadosActivos = 132,
    kResultadosTodos = 133,
    kMensajeSolucion = 134,
    kMensajeMisRespuestas = 135,
    kBannerNivelAntes = 138,
    kBannerNivelDespues = 139,
    kEtiquetaTiempo = 140,
    // Notices about the training record.
    kAvisoRegistroApartado = 141,  // could not be read; set aside, a new one starts
    kAvisoRegistroIntacto = 142,   // could not be read; left where it is, not saved over
    kAvisoSinEspacio = 143,        // cannot be saved: no space
    kAvisoSinPermiso = 144,        // cannot be saved: no permission
    kAvisoNoGuardado = 145,        // cannot be saved: any other reason
    // The student's aids: legend of the signs, keyboard help, score caption, missing sound.
    kLeyendaSignos = 146,        // answer panel: what the signs after an interval mean
    kAyudaTeclasEscuchar = 147,  // listening panel: its keyboard shortcuts
    kAyudaTeclasEntrenar = 148,  // answer panel: its keyboard shortcuts
    kEtiquetaPuntuacion = 149,   // answer panel: caption of the "4 / 5" score
    kAvisoSinSonido = 150,       // notice: no sound device, the exams are silent
    // The exam history: notices, replay captions, progress page, practise button.
    kHistorialApartado = 151,
    kHistorialSinGuardar = 152,
    kHistorialPocosDatos = 153,
    kPracticarHecho = 154,
    kLeyendaTuRespuesta = 155,
    kLeyendaPreguntado = 156,
    kIrProgreso = 157,
    kTituloProgreso = 158,
    kProgresoAciertos = 159,
    kProgresoExamenesDia = 160,
    kProgresoMinutosDia = 161,
    kProgresoConfusiones = 162,
    kConfusionOyes = 163,
    kConfusionComo = 164,
    kConfusionVeces = 165,
    kProgresoVacio = 166,
    kProgresoSinSeries = 167,
    kProgresoSinConfusiones = 168,
    kPracticarFallos = 169,
    kProgresoSemanasNota = 170,
    kConfusionVez = 171,
    // The settings panel and its file.
    kIrAjustes = 172,             // home: settings button
    kTituloAjustes = 173,         // settings panel: title
    kTamanoTexto = 174,           // settings panel: heading over the text sizes
    kAvisoAjustesApartado = 175,  // notice: the settings file could not be read, set aside
    // What a screen reader says of a checked question tile: "Question 3: M3 ↑, wrong, asked P5 ↑".
    kNombrePregunta = 176,
    kNombreBien = 177,
    kNombreMal = 178,
    kNombrePreguntado = 179,
    kHistorialSoloLectura = 180,       // notice: the history is read, new exams cannot be added
    kHistorialVersionPosterior = 181,  // notice: a later version's history, read as it is
    kHistorialFilasOmitidas = 182,     // notice: rows the app did not write were left out
    kHistorialOcupado = 183,           // notice: another program holds the history; retried later
    // The keyboard help (F1): its title, the keys of every panel, those of the exam panels.
    kAyudaTitulo = 184,
    kAyudaTab = 185,
    kAyudaPulsar = 186,
    kAyudaFlechas = 187,
    kAyudaAtras = 188,
    kAyudaAyuda = 189,
    kAyudaEscucharTeclas = 190,
    kAyudaEntrenarTeclas = 191,
    kAyudaRepasoTeclas = 192,
    // The singing exercise; then the interval names its instructions use, by semitones.
    kIrCantar = 193,                  // home: the singing button
    kTituloCantar = 194,              // singing panel: title
    kCantarArriba = 195,              // singing panel: "Sing {intervalo} up"
    kCantarAbajo = 196,               // singing panel: "Sing {intervalo} down"
    kCantarAlto = 197,                // singing result, sharp: {intervalo} {cents}
    kCantarBajo = 198,                // singing result, flat
    kCantarAfinado = 199,             // singing result, in tune
    kCantarBien = 200,                // singing: judged right
    kCantarMal = 201,                 // singing: judged wrong
    kCantarEscuchando = 202,          // singing: the listening sign
    kCantarSinMicrofono = 203,        // notice: no microphone, the singing cannot run
    kCantarMicrofonoRechazado = 204,  // notice: the microphone was refused
    kCantarComoSeHace = 205,          // singing panel: how to answer
    // The interval of n semitones as the instructions name it ("a minor second"), n = 1 to 19.
    kNombreIntervalo1 = 206,
    kNombreIntervalo2 = 207,
    kNombreIntervalo3 = 208,
    kNombreIntervalo4 = 209,
    kNombreIntervalo5 = 210,
    kNombreIntervalo6 = 211,
    kNombreIntervalo7 = 212,
    kNombreIntervalo8 = 213,
    kNombreIntervalo9 = 214,
    kNombreIntervalo10 = 215,
    kNombreIntervalo11 = 216,
    kNombreIntervalo12 = 217,
    kNombreIntervalo13 = 218,
    kNombreIntervalo14 = 219,
    kNombreIntervalo15 = 220,
    kNombreIntervalo16 = 221,
    kNombreIntervalo17 = 222,
    kNombreIntervalo18 = 223,
    kNombreIntervalo19 = 224,
    kCantarRepetir = 225,  // singing panel: replay the trace and the right interval
    // The settings panel's theme.
    kTema = 260,        // heading over the theme switch
    kTemaOscuro = 261,  // the dark theme's switch
    // The songs of the theory pages that introduce intervals.
    kCancionesVer = 360,       // theory page: shows the page's reference songs in place of its text
    kCancionesOcultar = 361,   // theory page: back from the songs to the text
    kCancionesAyuda = 362,     // theory page's songs: how to use a reference song
    kCancionesM2Menor = 363,   // a rising, a falling song (and a harmonic cue) of m2
    kCancionesM2Mayor = 364,   // ... of M2
    kCancionesM3Menor = 365,   // ... of m3
    kCancionesM3Mayor = 366,   // ... of M3
    kCancionesP4 = 367,        // ... of P4
    kCancionesA4 = 368,        // ... of A4
    kCancionesP5 = 369,        // ... of P5
    kCancionesM6Menor = 370,   // ... of m6
    kCancionesM6Mayor = 371,   // ... of M6
    kCancionesM7Menor = 372,   // ... of m7
    kCancionesM7Mayor = 373,   // ... of M7
    kCancionesP8 = 374,        // ... of P8
    kCancionesM9Menor = 375,   // a compound interval through its simple one: m9
    kCancionesM9Mayor = 376,   // ... M9
    kCancionesM10Menor = 377,  // ... m10
    kCancionesM10Mayor = 378,  // ... M10
    kCancionesP11 = 379,       // ... P11
    kCancionesA11 = 380,       // ... A11
    kCancionesP12 = 381,       // ... P12
    // The window on the desktop.
    kAyudaPantallaCompleta = 230,  // keyboard help: F11 switches full screen
    // The sung intervals on the progress page and the singing tolerance in the settings.
    kProgresoCanto = 340,         // progress page: heading of the sung intervals
    kProgresoCantoAlto = 341,     // progress page: {intervalo} {bien} of {veces}, {cents} sharp on average
    kProgresoCantoBajo = 342,     // progress page: the same, flat on average
    kProgresoCantoAfinado = 343,  // progress page: the same, in tune on average
    kAjustesCanto = 344,          // settings panel: heading of the singing section
    kCantoAvanzado = 345,         // settings panel: the advanced tolerance switch
    // The drill, the progress page's suggestion and compare control, the starter set.
    kIrPracticar = 300,           // levels panel: the way into the drill
    kTituloPracticar = 301,       // drill panel: title
    kPracticarEmpezar = 302,      // drill panel: start a session
    kPracticarPreguntas = 303,    // drill panel: "<text> 30", the session's length
    kPracticarRepetir = 304,      // drill panel: hear the question again
    kPracticarBien = 305,         // drill panel: "<text> m3 ↑" after a right answer
    kPracticarMal = 306,          // drill panel: "<text> m3 ↑" after a wrong answer
    kPracticarPregunta = 307,     // drill panel: "<text> 3 / 30"
    kPracticarEscucha = 308,      // drill panel: "<text> m3 ↑" in the listen-only block
    kPracticarFin = 309,          // drill panel: "<text> 25 / 30" at the end
    kPracticarElige = 310,        // drill panel: what to do before a session
    kSugerenciaTitulo = 311,      // progress page: heading of the suggestion
    kSugerenciaPracticar = 312,   // progress page: "<text> m3 ↑, M3 ↑"
    kSugerenciaBoton = 313,       // progress page: opens the drill with them on
    kSugerenciaAnadir = 314,      // progress page: "<text> P4 ↑"
    kSugerenciaSeguir = 315,      // progress page: nothing to change
    kComparar = 316,              // progress page: plays a confused pair
    kIniciales = 317,             // custom panel: switch on the starter set
    kInicialesHecho = 318,        // banner: the starter set is on
    kPracticarTuRespuesta = 319,  // drill panel: "<text> M3 ↑" under a wrong answer
    kPracticarPuntuacion = 320,   // drill panel: "<text> 3 / 4", the running score
    // The settings panel's sound: the instrument the notes are played on, and the volume.
    kTituloInstrumento = 280,     // settings: heading over the instruments
    kInstrumentoPiano = 281,      // the acoustic grand piano
    kInstrumentoEpiano = 282,     // the electric piano
    kInstrumentoGuitarra = 283,   // the nylon-string guitar
    kInstrumentoCuerdas = 284,    // the string ensemble
    kInstrumentoFlauta = 285,     // the flute
    kInstrumentoClarinete = 286,  // the clarinet
    kInstrumentoTrompa = 287,     // the French horn
    kInstrumentoCoro = 288,       // the choir singing "aah"
    kInstrumentoOrgano = 289,     // the organ
    kInstrumentoAleatorio = 290,  // a different instrument for each question
    kVolumen = 291,               // settings: heading over the volume slider
    // The progress page's "add an interval": its button, and the custom panel's banner after it.
    kSugerenciaAnadirBoton = 410,  // progress page: opens the custom panel with it switched on
    kSugerenciaAnadirHecho = 411,  // banner: the new interval is on, save to train it
    kCantidadTextos = 420          // one past the highest text index in use or reserved
};

// Navigation, the top menu, the theory pages and their links (fixed labels, one block).
enum : int {
    kAtras = kCantidadFijos,  // top menu: back button
    kCaptura,                 // top menu: screenshot button
    kIrTeoria,                // home: theory button
    kTituloTeoria,            // theory menu: title
    kAyudaTeoria,             // theory menu: how to read the pages
    kAnteriorTeoria,          // theory pages: previous arrow
    kSiguienteTeoria,         // theory pages: next arrow
    kEnlacesTitulo,           // theory menu: heading over the links
    kEnlaceIntervalos,        // theory menu: link to the encyclopaedia article on intervals
    kEnlaceOido,              // theory menu: link to an interval ear-training exercise
    // Page k: its title, then its text.
    kTeoria1Titulo,
    kTeoria1Texto,
    kTeoria2Titulo,
    kTeoria2Texto,
    kTeoria3Titulo,
    kTeoria3Texto,
    kTeoria4Titulo,
    kTeoria4Texto,
    kTeoria5Titulo,
    kTeoria5Texto,
    kTeoria6Titulo,
    kTeoria6Texto,
    kTeoria7Titulo,
    kTeoria7Texto,
    kTeoria8Titulo,
    kTeoria8Texto,
    kTeoria9Titulo,
    kTeoria9Texto,
    kTeoria10Titulo,
    kTeoria10Texto,
    kTeoria11Titulo,
    kTeoria11Texto,
    kTeoria12Titulo,
    kTeoria12Texto,
    kTeoria13Titulo,
    kTeoria13Texto,
    kFinNavegacion
};

// Levels, custom training and results (fixed labels, one block).
enum : int {
    kTituloNiveles = kFinNavegacion,  // levels panel: title
    kAyudaNiveles,                    // levels panel: what a level is and what its button counts
    kNivelesTotalBien,                // levels panel: caption of the right total
    kNivelesTotalMal,                 // levels panel: caption of the wrong total
    kTituloPersonalizar,              // custom panel: title
    kColumnaAscendente,               // custom panel: caption of the ascending column (also the results table's)
    kColumnaDescendente,              // custom panel: caption of the descending column (also the results table's)
    kColumnaArmonica,                 // custom panel: caption of the harmonic column (also the results table's)
    kTodosIntervalos,                 // custom panel: caption of the all toggle
    kVistaEscuchar,                   // custom panel: the view toggle (play buttons instead of toggles)
    kGuardarOpciones,                 // custom panel: save button
    kIrResultados,                    // home: results button
    kTituloResultados,                // results list: title
    kResultadosIntervalo,             // results list: heading of the interval column
    kResultadosBien,                  // results list: heading of the right column
    kResultadosMal,                   // results list: heading of the wrong column
    kResultadosTotalBien,             // results list: caption of the right total
    kResultadosTotalMal,              // results list: caption of the wrong total
    kIrResultadosTabla,               // results list: button to the results table
    kTituloResultadosTabla,           // results table: title
    kLeyendaTabla,                    // results table: how to read a cell
    kFinEntrenamiento
};

// The captions over the theory pages' staves, one per example (fixed labels, one block).
enum : int {
    kPieT1a = kFinEntrenamiento,
    kPieT2a,
    kPieT2b,
    kPieT3a,
    kPieT3b,
    kPieT4a,
    kPieT4b,
    kPieT5a,
    kPieT5b,
    kPieT6a,
    kPieT6b,
    kPieT7a,
    kPieT7b,
    kPieT8a,
    kPieT8b,
    kPieT9a,
    kPieT9b,
    kPieT10a,
    kPieT10b,
    kPieT11a,
    kPieT11b,
    kOirReducido,  // theory page 9: plays each compound interval, then its simple one
    kFinPies
};

// Title and text of theory page k at index k - 1.
inline constexpr int kTitulosTeoria[] = {
    kTeoria1Titulo, kTeoria2Titulo, kTeoria3Titulo,  kTeoria4Titulo,  kTeoria5Titulo,  kTeoria6Titulo, kTeoria7Titulo,
    kTeoria8Titulo, kTeoria9Titulo, kTeoria10Titulo, kTeoria11Titulo, kTeoria12Titulo, kTeoria13Titulo};
inline constexpr int kTextosTeoria[] = {kTeoria1Texto,  kTeoria2Texto,  kTeoria3Texto, kTeoria4Texto, kTeoria5Texto,
                                        kTeoria6Texto,  kTeoria7Texto,  kTeoria8Texto, kTeoria9Texto, kTeoria10Texto,
                                        kTeoria11Texto, kTeoria12Texto, kTeoria13Texto};

}  // namespace texto

// The languages offered, in the order of the language panel. The id names the
// language's catalogue (assets/text/<id>.xml) and its badge under the language
// button; the name is the language in its own words, as its catalogue gives it.
namespace idiomas {

struct Ofrecido {
    const char* id;
    const char* nombre;
};

inline constexpr Ofrecido kOfrecidos[] = {{"EN", "English"}, {"ES", "Español"},   {"FR", "Français"},
                                          {"DE", "Deutsch"}, {"PT", "Português"}, {"IT", "Italiano"}};

}  // namespace idiomas

// Names of the panels the code looks up or compares against (scene/ registers them).
namespace paneles {

inline constexpr const char* kInicio = "Panel-Inicio";
inline constexpr const char* kIdiomas = "Panel-Idiomas";
inline constexpr const char* kEscuchar = "Panel-Escuchar";
inline constexpr const char* kEntrenar = "Panel-Entrenar";
// The theory menu, and the prefix of the pages' names ("Teoria-1" ... "Teoria-13").
inline constexpr const char* kTeoria = "Panel-Teoria";
inline constexpr const char* kPaginaTeoria = "Teoria-";
inline constexpr const char* kNiveles = "Panel-Niveles";
inline constexpr const char* kPersonalizar = "Panel-Personalizar";
inline constexpr const char* kResultados = "Panel-Resultados";
inline constexpr const char* kResultadosTabla = "Panel-ResultadosTabla";
inline constexpr const char* kCantar = "Panel-Cantar";
inline constexpr const char* kPracticar = "Panel-Practicar";

}  // namespace paneles
