/*
 * A graph of two objects that refer to each other and share a string is serialized and compared
 * with a stream built record by record. The same stream is then read and serialized again, so
 * reader and writer have to agree on it. The graph and the stream describe one structure and must
 * change together.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/nrbf/FlujoPrueba.h"
#include "core/nrbf/NrbfReader.h"
#include "core/nrbf/NrbfSerializador.h"

namespace {

using prueba::Bytes;
using prueba::Flujo;

// A class whose objects share a string and point back at each other.
const NrbfClase kPar{"Par",
                     "L",
                     {{"x", {NrbfTipoBinario::Cadena, NrbfPrimitivo::Ninguno, {}, {}}},
                      {"y", {NrbfTipoBinario::Cadena, NrbfPrimitivo::Ninguno, {}, {}}},
                      {"z", {NrbfTipoBinario::Clase, NrbfPrimitivo::Ninguno, "Par", "L"}}}};

NrbfGrafo GrafoConCiclo() {
    NrbfGrafo grafo;
    grafo.nodos.push_back({NrbfCadena{"s"}, 0});
    // References hold indexes into nodos, not stream ids: this object is node 1 but gets id 4, and
    // its last field points at the root, node 2.
    grafo.nodos.push_back({NrbfObjeto{&kPar, {std::monostate{}, std::monostate{}, NrbfReferencia{2}}}, 0});
    grafo.nodos.push_back({NrbfObjeto{&kPar, {NrbfReferencia{0}, NrbfReferencia{0}, NrbfReferencia{1}}}, 0});
    grafo.raiz = 2;
    return grafo;
}

// Ids at first meeting: root 1, library 2, the string 3 (in place, then referenced), the other object 4.
Bytes FlujoConCiclo() {
    Flujo flujo;
    flujo.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Texto("L");
    flujo.U8(5).I32(1).Texto("Par").I32(3).Texto("x").Texto("y").Texto("z").Raw({1, 1, 4}).Texto("Par").I32(2).I32(2);
    flujo.Cadena(3, "s").Ref(3).Ref(4);
    // Object 4 takes its layout from object 1, so no member names are repeated before its two
    // nulls and the reference back.
    flujo.U8(1).I32(4).I32(1).Raw({10, 10}).Ref(1);
    flujo.U8(11);
    return flujo.bytes;
}

TEST(NrbfSerializador, SharedStringIsWrittenOnceAndSharedObjectsByReference) {
    EXPECT_EQ(NrbfSerializador::Escribir(GrafoConCiclo()), FlujoConCiclo());
}

TEST(NrbfSerializador, WhatTheReaderMakesOfAStreamWritesTheSameStream) {
    const std::array<const NrbfClase*, 1> clases{&kPar};
    const NrbfGrafo leido = NrbfReader::Leer(FlujoConCiclo(), clases);
    ASSERT_EQ(leido.nodos.size(), 3U);
    EXPECT_EQ(NrbfSerializador::Escribir(leido), FlujoConCiclo());
}

}  // namespace
