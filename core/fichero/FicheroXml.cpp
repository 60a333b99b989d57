/*
 * Turns text resources into catalogue and language objects, and writes a language out as a
 * document. Each loader fetches the whole text first, then hands it to the reader of its type
 * together with the resource name. The caller owns the object returned.
 */
#include <string>

#include "core/fichero/Fichero.h"
#include "core/xml/EscritorIdioma.h"
#include "core/xml/LectorEjemplosColeccion.h"
#include "core/xml/LectorIdioma.h"
#include "core/xml/LectorIntervalosColeccion.h"
#include "platform/Files.h"
#include "platform/Services.h"

// Each loader reads its resource again and returns a new catalogue: nothing is kept between calls.

std::unique_ptr<IntervalosColeccion> Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion(
    const std::string& fichero_intervalos) {
    const std::string texto = plat::Svc().LoadTextResource(fichero_intervalos);
    return std::make_unique<IntervalosColeccion>(LectorIntervalosColeccion::Leer(fichero_intervalos, texto));
}

std::unique_ptr<EjemplosColeccion> Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion(
    const std::string& fichero_ejemplos) {
    const std::string texto = plat::Svc().LoadTextResource(fichero_ejemplos);
    return std::make_unique<EjemplosColeccion>(LectorEjemplosColeccion::Leer(fichero_ejemplos, texto));
}

std::unique_ptr<Idioma> Fichero::Cargar_de_Resources_Fichero_XML_Idioma(const std::string& fichero_idioma) {
    const std::string texto = plat::Svc().LoadTextResource(fichero_idioma);
    return std::make_unique<Idioma>(LectorIdioma::Leer(fichero_idioma, texto));
}

// The document goes to the data directory, whereas the loader above reads from the resources, so
// saving a language does not change what that loader returns.
void Fichero::Salvar_Fichero_XML_Idioma(const Idioma& idioma) {
    plat::Files::WriteReplacing(plat::Svc().DataDirectory() / "idioma.xml", EscritorIdioma::Escribir(idioma));
}
