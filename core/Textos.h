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
    kExamenRapido = 6,     // home: quick exam button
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
    kCantidadTextos = 141
};

}  // namespace texto

// Names of the panels the code looks up or compares against (scene/ registers them).
namespace paneles {

inline constexpr const char* kInicio = "Panel-Inicio";
inline constexpr const char* kIdiomas = "Panel-Idiomas";
inline constexpr const char* kEscuchar = "Panel-Escuchar";
inline constexpr const char* kEntrenar = "Panel-Entrenar";

}  // namespace paneles
