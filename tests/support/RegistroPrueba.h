#pragma once

// The launch state with a toolbox, a record of n intervals named "I0", "I1", ...
// (all off, 40 empty levels, 5 listens, tempo 10) and a language whose text i
// reads "T<i>", so a label shows which text it was given.
#include <memory>
#include <string>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"

namespace testing_support {

inline void CargarRegistroDePrueba(int intervalos) {
    auto registro = std::make_unique<IntervalosEntrenamiento>();
    for (int i = 0; i < intervalos; ++i) {
        IntervaloResultado r;
        r.IdIntervalo = std::string("I").append(std::to_string(i));
        registro->IntervalosResultados.Add(r);
    }
    for (std::int32_t k = 0; k < AAValores::cantidadNiveles; ++k) {
        registro->NivelesResultados.Add(NivelResultado{k, 0, 0});
    }
    registro->IdiomaId = "EN";
    registro->VecesRepetir = 5;
    registro->Tiempo = 10;
    registro->NivelActivoId = -1;
    AAValores::miIntervalosEntrenamiento = std::move(registro);
}

inline void CargarIdiomaDePrueba(const std::string& prefijo = "T") {
    auto idioma = std::make_unique<Idioma>();
    idioma->IdIdioma = "EN";
    idioma->Textos.emplace();
    for (int i = 0; i < texto::kCantidadTextos; ++i) {
        idioma->Textos->push_back(prefijo + std::to_string(i));
    }
    AAValores::idiomaActual = std::move(idioma);
}

inline void EstadoDePrueba(int intervalos) {
    AAValores::Reset();
    AAValores::miHerramienta = std::make_unique<AAUtil>();
    CargarRegistroDePrueba(intervalos);
    CargarIdiomaDePrueba();
}

inline IntervalosEntrenamiento& Registro() {
    return *AAValores::miIntervalosEntrenamiento;
}

}  // namespace testing_support
