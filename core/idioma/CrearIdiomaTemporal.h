#pragma once

#include <string>
#include <vector>

#include "platform/ScreenScript.h"

// A translator's tool button: writes a language document ("idioma.xml") from
// the values it was authored with.
class CrearIdiomaTemporal : public plat::Script<CrearIdiomaTemporal> {
public:
    std::string idIdioma;
    std::string descripcion;
    std::vector<std::string> textos;

    void Start() override;
    void GuardarIdioma();
};
