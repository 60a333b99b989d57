/*
 * On a click, builds a language from the script's own fields and has Fichero write it as a
 * document.
 */
#include "core/idioma/CrearIdiomaTemporal.h"

#include "core/fichero/Fichero.h"
#include "platform/UiNode.h"

void CrearIdiomaTemporal::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { GuardarIdioma(); });
}

void CrearIdiomaTemporal::GuardarIdioma() {
    Idioma idioma;
    idioma.IdIdioma = idIdioma;
    idioma.Descripcion = descripcion;
    idioma.Textos = textos;
    Fichero::Salvar_Fichero_XML_Idioma(idioma);
}
