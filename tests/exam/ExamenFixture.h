#pragma once

// Hand-made catalogue, record and language for the exam tests, and a note bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "support/RegistroPrueba.h"

// The exam's share of the toolbox (exam/AAUtilExamen.h). The levels and history
// tests use this fixture but do not stand on the exam, so what calls the share is
// a template, made only in the exam tests, which include the share.
class AAUtilExamen;

namespace examen_prueba {

struct Entrada {
    const char* id;
    const char* orden;
    std::int32_t distancia;
};

// A small catalogue with every kind of interval; the index is the position here.
inline const std::vector<Entrada>& CatalogoCorto() {
    static const std::vector<Entrada> catalogo = {
        {"M2 up", "Ascendente", 2}, {"M2 down", "Descendente", 2}, {"M2 chord", "Armonico", 2},
        {"P5 up", "Ascendente", 7}, {"P5 down", "Descendente", 7}, {"P8 chord", "Armonico", 12},
    };
    return catalogo;
}

inline void CargarCatalogo(const std::vector<Entrada>& entradas) {
    auto coleccion = std::make_unique<IntervalosColeccion>();
    coleccion->Intervalos.emplace();
    auto registro = std::make_unique<IntervalosEntrenamiento>();
    for (const Entrada& e : entradas) {
        Intervalo intervalo;
        intervalo.IdIntervalo = e.id;
        intervalo.Orden = e.orden;
        intervalo.Distancia = e.distancia;
        coleccion->Intervalos->push_back(intervalo);
        IntervaloResultado resultado;
        resultado.IdIntervalo = e.id;
        registro->IntervalosResultados.Add(resultado);
    }
    for (std::int32_t k = 0; k < AAValores::cantidadNiveles; ++k) {
        registro->NivelesResultados.Add(NivelResultado{k, 0, 0});
    }
    registro->IdiomaId = "EN";
    registro->VecesRepetir = 3;
    registro->Tiempo = 10;
    AAValores::intervalosColeccion = std::move(coleccion);
    AAValores::miIntervalosEntrenamiento = std::move(registro);
}

template <class Examen = AAUtilExamen>
void Activar(const std::vector<std::int32_t>& indices) {
    for (IntervaloResultado& r : AAValores::miIntervalosEntrenamiento->IntervalosResultados) {
        r.Activo = false;
    }
    for (const std::int32_t i : indices) {
        AAValores::miIntervalosEntrenamiento->IntervalosResultados[i].Activo = true;
    }
    acceso::Herramienta<Examen>().ExtraerIndicesIntervalosEntrenamientosActivos();
}

// The 61 note players named 36 to 96; shuffled, a child's index is no longer midi - 36.
inline plat::UiNode& CrearNotas(plat::UiNode& parent, bool barajar = false) {
    plat::UiNode& notas = parent.AddChild("Notas");
    std::vector<int> midis;
    for (int m = 36; m <= 96; ++m) {
        midis.push_back(m);
    }
    if (barajar) {
        std::mt19937 g(7);
        std::shuffle(midis.begin(), midis.end(), g);
    }
    for (const int m : midis) {
        notas.AddChild(std::to_string(m)).Add<plat::AudioPlayer>().clip = std::to_string(m);
    }
    return notas;
}

// A button whose child 0 holds its label, as the templates are authored.
inline plat::UiNode& CrearBoton(plat::UiNode& parent, const std::string& name, const std::string& caption = "") {
    plat::UiNode& boton = parent.AddChild(name);
    boton.Add<plat::Button>();
    boton.AddChild("Text").Add<plat::TextLabel>().text = caption;
    return boton;
}

inline plat::UiNode& CrearTexto(plat::UiNode& parent, const std::string& name) {
    plat::UiNode& nodo = parent.AddChild(name);
    nodo.Add<plat::TextLabel>();
    return nodo;
}

inline std::string Etiqueta(const plat::UiNode& boton) {
    return boton.Child(0).Get<plat::TextLabel>().text;
}

// Every test starts from the launch state, with a toolbox, the short catalogue and its record.
struct EstadoLimpio : ::testing::Test {
    void SetUp() override {
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        CargarCatalogo(CatalogoCorto());
        testing_support::CargarIdiomaDePrueba();  // text i reads "T<i>"
    }
    void TearDown() override { AAValores::Reset(); }
    template <class Examen = AAUtilExamen>
    Examen& util() {
        return acceso::Herramienta<Examen>();
    }
};

}  // namespace examen_prueba
