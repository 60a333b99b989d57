/*
 * Supplies the building blocks for the reader and writer tests: a small byte builder, helpers to
 * join, search and patch streams, sample records, and one complete stream written out by hand.
 * Flujo appends primitive values and short records in a chain; PiezasDosIntervalos uses it to
 * spell out the stream of RegistroDosIntervalos piece by piece, so these two must be changed
 * together. Tests join the pieces with Unir or derive variants by reordering them or by replacing
 * a byte pattern with Reemplazar.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/registros/IntervalosEntrenamiento.h"

// Test-side byte building, written independently of the writer so that expected
// streams are derived by hand from the layout, not produced by the code under test.
namespace prueba {

using Bytes = std::vector<std::uint8_t>;

// Each method appends and returns the same object, so a pattern can be written as one chain that
// ends in .bytes. Because the chain yields an lvalue, reading .bytes into a variable makes a copy
// that outlives the temporary builder.
class Flujo {
public:
    Flujo& U8(std::uint8_t valor) {
        bytes.push_back(valor);
        return *this;
    }
    Flujo& I32(std::int32_t valor) {
        // Little-endian, lowest byte first. The unsigned copy keeps the shifts well defined for
        // negative values, so -1 becomes FF FF FF FF.
        const auto v = static_cast<std::uint32_t>(valor);
        for (unsigned i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8U * i)));
        }
        return *this;
    }
    Flujo& Texto(std::string_view texto) {
        // The length prefix counts bytes, not characters, and holds 7 bits per byte, lowest group
        // first, with the high bit set while more follow. A length of 8 is just 08; 203 gives CB
        // 01, since 203 & 0x7F is 0x4B and 203 >> 7 is 1.
        std::size_t n = texto.size();
        while (n >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
            n >>= 7U;
        }
        bytes.push_back(static_cast<std::uint8_t>(n));
        bytes.insert(bytes.end(), texto.begin(), texto.end());
        return *this;
    }
    Flujo& Raw(std::initializer_list<std::uint8_t> crudos) {
        bytes.insert(bytes.end(), crudos.begin(), crudos.end());
        return *this;
    }
    // A reference to another object by id, always 5 bytes long; tests step through array slots by
    // that size.
    Flujo& Ref(std::int32_t id) { return U8(9).I32(id); }
    // A string record that carries its own object id, which shares one number space with classes
    // and arrays.
    Flujo& Cadena(std::int32_t id, std::string_view texto) { return U8(6).I32(id).Texto(texto); }

    Bytes bytes;
};

// 120 characters, so the length prefix is still a single byte.
inline const std::string kListaIntervalos =
    "System.Collections.Generic.List`1[[IntervaloResultado, cantrelo, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
inline const std::string kListaNiveles =
    "System.Collections.Generic.List`1[[NivelResultado, cantrelo, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

inline Bytes Unir(const std::vector<Bytes>& piezas) {
    Bytes todo;
    for (const Bytes& pieza : piezas) {
        todo.insert(todo.end(), pieza.begin(), pieza.end());
    }
    return todo;
}

// Offset of the first occurrence of patron (throws when absent, so a test cannot pass vacuously).
inline std::size_t Buscar(const Bytes& bytes, const Bytes& patron, std::size_t desde = 0) {
    // An empty pattern would match at desde at once, so patterns have to be real content; desde
    // must not lie past the end of bytes.
    const auto it =
        std::search(bytes.begin() + static_cast<std::ptrdiff_t>(desde), bytes.end(), patron.begin(), patron.end());
    if (it == bytes.end()) {
        throw std::logic_error("pattern not in stream");
    }
    return static_cast<std::size_t>(it - bytes.begin());
}

// Works on its own copy and changes the first occurrence only, so a pattern needs enough context
// to hit the intended place. It throws through Buscar when the pattern is absent, and the new
// bytes may differ in length.
inline Bytes Reemplazar(Bytes bytes, const Bytes& patron, const Bytes& nuevo) {
    const std::size_t en = Buscar(bytes, patron);
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(en),
                bytes.begin() + static_cast<std::ptrdiff_t>(en + patron.size()));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(en), nuevo.begin(), nuevo.end());
    return bytes;
}

// The prefix is part of the pattern, so a name matches only as a whole string of that length, not
// as part of a longer one.
inline Bytes Texto(std::string_view texto) {
    return Flujo().Texto(texto).bytes;
}

// A record as the application builds one: lists appended item by item.
inline IntervalosEntrenamiento Registro(int intervalos, std::optional<std::string> idioma = "EN") {
    IntervalosEntrenamiento registro;
    registro.IdiomaId = std::move(idioma);
    registro.VecesRepetir = 5;
    registro.TeoriaActivaId = -1;
    registro.NivelActivoId = -1;
    registro.Tiempo = 10;
    // Item 2, for example, is {"I2", 2, 4, true}. Using Add matters: capacity and version then
    // come from the list's own growth, and the writer tests check both.
    for (int i = 0; i < intervalos; ++i) {
        registro.IntervalosResultados.Add({"I" + std::to_string(i), i, 2 * i, i % 2 == 0});
    }
    for (int k = 0; k < 40; ++k) {
        registro.NivelesResultados.Add({k, k + 1, k + 2});
    }
    return registro;
}

// The record of the hand-derived stream below: two intervals, the 40 levels.
inline IntervalosEntrenamiento RegistroDosIntervalos() {
    IntervalosEntrenamiento registro;
    registro.IdiomaId = "ES";
    registro.VecesRepetir = 3;
    registro.TeoriaActivaId = 7;
    registro.NivelActivoId = 12;
    registro.Tiempo = 15;
    // The two flags get different values, and the levels below follow {k, 3k, k + 100}, so level 2
    // is {2, 6, 102}; members written in the wrong order would change the bytes.
    registro.OpcionRitmoVariable = true;
    registro.RitmoVariable = false;
    registro.IntervalosResultados.Add({"2m", 4, 1, true});
    registro.IntervalosResultados.Add({"3M", 0, 9, false});
    for (int k = 0; k < 40; ++k) {
        registro.NivelesResultados.Add({k, 3 * k, k + 100});
    }
    return registro;
}

// Its stream, one piece per top-level record, spelled out from the layout table:
// ids 1 root, 2 library, 3 and 4 the lists, 5 the language string, 6 and 7 the arrays,
// 8 and 9 the interval results, 10 to 49 the level results, 50 and 51 the labels.
// With a null language id, the root holds an ObjectNull and every id from 5 on is one lower.
inline std::vector<Bytes> PiezasDosIntervalos(bool conIdioma = true) {
    // Subtracted from every id from 5 on: the arrays are 6 - d and 7 - d, the labels 50 - d and 51
    // - d. Ids 1 to 4 come before the language string and stay fixed.
    const std::int32_t d = conIdioma ? 0 : 1;
    std::vector<Bytes> piezas;
    piezas.push_back(Flujo().U8(0).I32(1).I32(-1).I32(1).I32(0).bytes);
    piezas.push_back(Flujo().U8(12).I32(2).Texto("cantrelo").bytes);

    Flujo raiz;
    raiz.U8(5).I32(1).Texto("IntervalosEntrenamiento").I32(9);
    for (const char* nombre : {"intervalosResultados", "nivelesResultados", "idiomaId", "vecesRepetir",
                               "teoriaActivaId", "nivelActivoId", "tiempo", "opcionRitmoVariable", "ritmoVariable"}) {
        raiz.Texto(nombre);
    }
    // First one type byte for each of the nine members (3 system class, 1 string, 0 primitive),
    // then the extra data in member order: class names for the two lists, nothing for the string,
    // 8 for Int32 and 1 for Boolean. The library id closes the class description.
    raiz.Raw({3, 3, 1, 0, 0, 0, 0, 0, 0}).Texto(kListaIntervalos).Texto(kListaNiveles).Raw({8, 8, 8, 8, 1, 1}).I32(2);
    raiz.Ref(3).Ref(4);
    if (conIdioma) {
        raiz.Cadena(5, "ES");
    } else {
        raiz.U8(10);
    }
    raiz.I32(3).I32(7).I32(12).I32(15).U8(1).U8(0);
    piezas.push_back(raiz.bytes);

    // Record type 4 describes a system class, so no library id follows its member types, unlike
    // the type 5 records. The 2 after the array's type name is that of the _items member.
    const auto lista = [](std::int32_t id, const std::string& clase, const char* arreglo, std::int32_t idArreglo,
                          std::int32_t tamano, std::int32_t version) {
        return Flujo()
            .U8(4)
            .I32(id)
            .Texto(clase)
            .I32(3)
            .Texto("_items")
            .Texto("_size")
            .Texto("_version")
            .Raw({4, 0, 0})
            .Texto(arreglo)
            .I32(2)
            .Raw({8, 8})
            .Ref(idArreglo)
            .I32(tamano)
            .I32(version)
            .bytes;
    };
    piezas.push_back(lista(3, kListaIntervalos, "IntervaloResultado[]", 6 - d, 2, 2));
    piezas.push_back(lista(4, kListaNiveles, "NivelResultado[]", 7 - d, 40, 40));

    // Four slots for two items: two references, then a single null record for each of the two
    // empty slots.
    piezas.push_back(Flujo()
                         .U8(7)
                         .I32(6 - d)
                         .U8(0)
                         .I32(1)
                         .I32(4)
                         .U8(4)
                         .Texto("IntervaloResultado")
                         .I32(2)
                         .Ref(8 - d)
                         .Ref(9 - d)
                         .Raw({10, 10})
                         .bytes);
    Flujo niveles;
    niveles.U8(7).I32(7 - d).U8(0).I32(1).I32(64).U8(4).Texto("NivelResultado").I32(2);
    for (std::int32_t id = 10 - d; id <= 49 - d; ++id) {
        niveles.Ref(id);
    }
    // 0x0D and 24 in decimal: the 64 - 40 slots without a level.
    niveles.Raw({13, 24});
    piezas.push_back(niveles.bytes);

    Flujo primero;
    primero.U8(5).I32(8 - d).Texto("IntervaloResultado").I32(4);
    primero.Texto("idIntervalo").Texto("ejerciciosBien").Texto("ejerciciosMal").Texto("activo");
    // The label string stands in place, yet its id is 50 because ids are given out to all level
    // results before the labels.
    primero.Raw({1, 0, 0, 0, 8, 8, 1}).I32(2).Cadena(50 - d, "2m").I32(4).I32(1).U8(1);
    piezas.push_back(primero.bytes);
    // Record type 1 names an earlier object, here the first interval result, whose member names
    // and types it reuses, so only the values follow.
    piezas.push_back(Flujo().U8(1).I32(9 - d).I32(8 - d).Cadena(51 - d, "3M").I32(0).I32(9).U8(0).bytes);

    Flujo nivel;
    nivel.U8(5).I32(10 - d).Texto("NivelResultado").I32(3);
    nivel.Texto("idNivel").Texto("ejerciciosBien").Texto("ejerciciosMal").Raw({0, 0, 0, 8, 8, 8}).I32(2);
    nivel.I32(0).I32(0).I32(100);
    piezas.push_back(nivel.bytes);
    // Levels 1 to 39 likewise borrow the description from level 0, object 10 - d. Counting header,
    // library and MessageEnd, the result has 50 pieces, with the levels at positions 9 to 48.
    for (std::int32_t k = 1; k < 40; ++k) {
        piezas.push_back(Flujo().U8(1).I32(10 - d + k).I32(10 - d).I32(k).I32(3 * k).I32(k + 100).bytes);
    }
    piezas.push_back({11});
    return piezas;
}

// Positions of some pieces in PiezasDosIntervalos().
constexpr std::size_t kPiezaRaiz = 2, kPiezaListaIntervalos = 3, kPiezaListaNiveles = 4, kPiezaArregloIntervalos = 5,
                      kPiezaArregloNiveles = 6, kPiezaPrimerIntervalo = 7, kPiezaSegundoIntervalo = 8,
                      kPiezaPrimerNivel = 9;

}  // namespace prueba
