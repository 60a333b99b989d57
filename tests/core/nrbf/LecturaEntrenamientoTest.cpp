/*
 * Checks which streams EntrenamientoNrbf::LeerEntrenamiento accepts, what it makes of them, and
 * how it turns down the rest. Two parameterized suites carry the bulk: FlujoAceptado reads
 * different spellings of the same two-interval record and compares the results, while
 * FlujoRechazado breaks one thing in the valid stream and checks the message and, where given, the
 * offset of the NrbfError. Both derive their input from the pieces in FlujoPrueba.h, by reordering
 * them or by replacing a byte pattern. The remaining tests cover reading and writing back, missing
 * members, truncation, deep nesting and random corruption.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/nrbf/EntrenamientoNrbf.h"
#include "core/nrbf/FlujoPrueba.h"
#include "core/nrbf/NrbfError.h"

namespace {

using prueba::Bytes;
using prueba::Flujo;
using prueba::Reemplazar;

IntervalosEntrenamiento Leer(const Bytes& bytes) {
    return EntrenamientoNrbf::LeerEntrenamiento(bytes);
}
Bytes Escribir(const IntervalosEntrenamiento& registro) {
    return EntrenamientoNrbf::EscribirEntrenamiento(registro);
}

Bytes Valido() {
    return prueba::Unir(prueba::PiezasDosIntervalos());
}

// The valid pieces in another order: header and library first, then the given pieces, then MessageEnd.
Bytes EnOrden(const std::vector<std::size_t>& orden) {
    // The given indices refer to positions in PiezasDosIntervalos; at() throws for an index that
    // does not exist. Pieces left out of orden are missing from the stream and repeated ones
    // appear twice, so callers list each piece once.
    const std::vector<Bytes> piezas = prueba::PiezasDosIntervalos();
    std::vector<Bytes> elegidas{piezas[0], piezas[1]};
    for (const std::size_t i : orden) {
        elegidas.push_back(piezas.at(i));
    }
    elegidas.push_back(piezas.back());
    return prueba::Unir(elegidas);
}

// Both ends are included: Desde(3, 5) gives 3, 4, 5.
std::vector<std::size_t> Desde(std::size_t primera, std::size_t ultima) {
    std::vector<std::size_t> indices;
    for (std::size_t i = primera; i <= ultima; ++i) {
        indices.push_back(i);
    }
    return indices;
}

std::vector<std::size_t> Concatenar(std::initializer_list<std::vector<std::size_t>> partes) {
    std::vector<std::size_t> todo;
    for (const auto& parte : partes) {
        todo.insert(todo.end(), parte.begin(), parte.end());
    }
    return todo;
}

// Position 48: the first level is piece 9 and 39 more follow it.
constexpr std::size_t kUltimoNivel = prueba::kPiezaPrimerNivel + 39;

// The interval result class written without member types: every value is a record.
Bytes IntervalosSinTipos() {
    // Record type 3 gives member names and the library but no type bytes, so each value has to say
    // what it is.
    std::vector<Bytes> piezas = prueba::PiezasDosIntervalos();
    Flujo primero;
    primero.U8(3).I32(8).Texto("IntervaloResultado").I32(4);
    primero.Texto("idIntervalo").Texto("ejerciciosBien").Texto("ejerciciosMal").Texto("activo").I32(2);
    // A primitive is now a record of its own: 8 for the record, then its type, then the value. So
    // 8 8 and four bytes is an Int32, and 8 1 and one byte is a Boolean.
    primero.Cadena(50, "2m").U8(8).U8(8).I32(4).U8(8).U8(8).I32(1).U8(8).U8(1).U8(1);
    piezas[prueba::kPiezaPrimerIntervalo] = primero.bytes;
    // A type 1 record borrows the untyped description too, so its values need the same
    // self-describing form.
    piezas[prueba::kPiezaSegundoIntervalo] =
        Flujo().U8(1).I32(9).I32(8).Cadena(51, "3M").U8(8).U8(8).I32(0).U8(8).U8(8).I32(9).U8(8).U8(1).U8(0).bytes;
    return prueba::Unir(piezas);
}

// The interval result class with its members in another order, and without activo.
Bytes IntervalosReordenadosSinActivo() {
    std::vector<Bytes> piezas = prueba::PiezasDosIntervalos();
    Flujo primero;
    primero.U8(5).I32(8).Texto("IntervaloResultado").I32(3);
    // The three type bytes follow the new member order: primitive, string, primitive. Only the
    // primitives add a type code, hence two 8s. The values must follow that order as well: 1
    // wrong, the label, 4 right.
    primero.Texto("ejerciciosMal").Texto("idIntervalo").Texto("ejerciciosBien").Raw({0, 1, 0, 8, 8}).I32(2);
    primero.I32(1).Cadena(50, "2m").I32(4);
    piezas[prueba::kPiezaPrimerIntervalo] = primero.bytes;
    piezas[prueba::kPiezaSegundoIntervalo] = Flujo().U8(1).I32(9).I32(8).I32(9).Cadena(51, "3M").I32(0).bytes;
    return prueba::Unir(piezas);
}

// The interval list record written inline as the root's first member value.
Bytes ListaEnLinea() {
    std::vector<Bytes> piezas = prueba::PiezasDosIntervalos();
    // The list record takes the place of its own reference, while the second list stays a
    // reference.
    piezas[prueba::kPiezaRaiz] =
        Reemplazar(piezas[prueba::kPiezaRaiz], Flujo().Ref(3).Ref(4).bytes,
                   prueba::Unir({piezas[prueba::kPiezaListaIntervalos], Flujo().Ref(4).bytes}));
    // The separate copy has to go, or object 3 would be defined twice. It is removed only after
    // its bytes were used above, and the positions of all later pieces drop by one from here on.
    piezas.erase(piezas.begin() + prueba::kPiezaListaIntervalos);
    return prueba::Unir(piezas);
}

// Moves the language string out of the root and leaves a reference to object 5. With true, the
// string comes just before MessageEnd, so the reference points forward; with false, it comes just
// before the root and is already known when the root is read.
Bytes LenguaComoReferencia(bool cadenaDespues) {
    std::vector<Bytes> piezas = prueba::PiezasDosIntervalos();
    piezas[prueba::kPiezaRaiz] =
        Reemplazar(piezas[prueba::kPiezaRaiz], Flujo().Cadena(5, "ES").bytes, Flujo().Ref(5).bytes);
    const auto en = cadenaDespues ? piezas.end() - 1 : piezas.begin() + prueba::kPiezaRaiz;
    piezas.insert(en, Flujo().Cadena(5, "ES").bytes);
    return prueba::Unir(piezas);
}

// The stream is built by a function when the test runs, so a pattern that is not found fails that
// one case. The name also becomes part of the test name and may hold only letters, digits and
// underscores.
struct CasoAceptado {
    const char* nombre;
    std::function<Bytes()> flujo;
    std::function<void(IntervalosEntrenamiento&)> cambio;  // from the two-interval record
};

void PrintTo(const CasoAceptado& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FlujoAceptado : public testing::TestWithParam<CasoAceptado> {};

TEST_P(FlujoAceptado, ReadsTheRecordItEncodes) {
    IntervalosEntrenamiento esperado = prueba::RegistroDosIntervalos();
    // An empty cambio means that the variant must read as exactly the unchanged two-interval
    // record.
    if (GetParam().cambio) {
        GetParam().cambio(esperado);
    }
    EXPECT_EQ(Leer(GetParam().flujo()), esperado);
}

const std::vector<std::size_t> kTodo = Desde(prueba::kPiezaRaiz, kUltimoNivel);

INSTANTIATE_TEST_SUITE_P(
    Variantes, FlujoAceptado,
    testing::Values(
        CasoAceptado{"as_written", Valido, nullptr},
        CasoAceptado{
            "root_last",
            [] {
                // The root comes after everything it refers to, so the reader has to find it by
                // the id in the header and not by its position.
                return EnOrden(Concatenar({Desde(prueba::kPiezaListaIntervalos, kUltimoNivel), {prueba::kPiezaRaiz}}));
            },
            nullptr},
        CasoAceptado{"arrays_before_lists_levels_before_intervals",
                     [] {
                         // Levels before intervals, arrays before lists: references may point
                         // either way, as long as each class description still precedes the type 1
                         // records that borrow it. That is why piece 7 stays ahead of 8 and piece
                         // 9 ahead of the other levels.
                         return EnOrden(Concatenar(
                             {{prueba::kPiezaRaiz, prueba::kPiezaArregloNiveles, prueba::kPiezaArregloIntervalos},
                              Desde(prueba::kPiezaPrimerNivel, kUltimoNivel),
                              {prueba::kPiezaPrimerIntervalo, prueba::kPiezaSegundoIntervalo,
                               prueba::kPiezaListaNiveles, prueba::kPiezaListaIntervalos}}));
                     },
                     nullptr},
        CasoAceptado{"string_as_forward_reference", [] { return LenguaComoReferencia(true); }, nullptr},
        CasoAceptado{"string_as_backward_reference", [] { return LenguaComoReferencia(false); }, nullptr},
        CasoAceptado{"object_null_multiple_run",
                     [] {
                         // The same 24 nulls with a four-byte count. The 05 that opens the first
                         // interval result is part of the pattern to tie it to the end of the
                         // level array.
                         return Reemplazar(Valido(), {0x0D, 0x18, 0x05}, Flujo().U8(0x0E).I32(24).U8(5).bytes);
                     },
                     nullptr},
        CasoAceptado{"runs_spelled_differently",
                     [] {
                         // The reverse of the writer's choice: 24 single null records where it
                         // uses a run, and a run of 2 where it uses single records. A reader must
                         // accept either spelling.
                         Bytes nulos(24, 0x0A);
                         nulos.push_back(0x05);
                         return Reemplazar(Reemplazar(Valido(), {0x0A, 0x0A, 0x07}, {0x0D, 0x02, 0x07}),
                                           {0x0D, 0x18, 0x05}, nulos);
                     },
                     nullptr},
        CasoAceptado{"list_inline_in_the_root", ListaEnLinea, nullptr},
        CasoAceptado{"library_record_before_a_value",
                     [] {
                         // A library record may stand between an array's header and its elements,
                         // and must not be counted as one of the four slots. Id 60 is new, so it
                         // does not clash with library 2.
                         return Reemplazar(Valido(), Flujo().Ref(8).Ref(9).bytes,
                                           Flujo().U8(12).I32(60).Texto("cantrelo").Ref(8).Ref(9).bytes);
                     },
                     nullptr},
        CasoAceptado{"bytes_after_message_end",
                     [] {
                         // Reading stops at MessageEnd; what comes after it is ignored.
                         Bytes bytes = Valido();
                         bytes.insert(bytes.end(), {0xDE, 0xAD});
                         return bytes;
                     },
                     nullptr},
        CasoAceptado{"class_without_member_types", IntervalosSinTipos, nullptr},
        CasoAceptado{"members_reordered_and_one_missing", IntervalosReordenadosSinActivo,
                     [](IntervalosEntrenamiento& registro) { registro.IntervalosResultados[0].Activo = false; }},
        CasoAceptado{"null_language_variant", [] { return prueba::Unir(prueba::PiezasDosIntervalos(false)); },
                     [](IntervalosEntrenamiento& registro) { registro.IdiomaId.reset(); }}),
    [](const testing::TestParamInfo<CasoAceptado>& caso) { return std::string(caso.param.nombre); });

// Capacity and version are not derived from the items on reading but kept as found, which is what
// lets the write at the end reproduce the input byte by byte.
TEST(LecturaEntrenamiento, ListKeepsTheCapacityAndVersionItWasReadWith) {
    // Array of 16 slots for two items, _version 77: read, then written back unchanged.
    Bytes bytes = Reemplazar(Valido(), Flujo().Ref(6).I32(2).I32(2).bytes, Flujo().Ref(6).I32(2).I32(77).bytes);
    bytes = Reemplazar(bytes, Flujo().I32(4).U8(4).Texto("IntervaloResultado").bytes,
                       Flujo().I32(16).U8(4).Texto("IntervaloResultado").bytes);
    // The longer array needs more empty slots to match: 16 - 2 = 14, written as 0x0D 0x0E. The 07
    // that follows ties the pattern to the end of the interval array.
    bytes = Reemplazar(bytes, {0x0A, 0x0A, 0x07}, {0x0D, 0x0E, 0x07});

    const IntervalosEntrenamiento registro = Leer(bytes);
    EXPECT_EQ(registro.IntervalosResultados.Capacidad(), 16);
    EXPECT_EQ(registro.IntervalosResultados.Version(), 77);
    EXPECT_EQ(registro.IntervalosResultados.Count(), 2);
    EXPECT_EQ(Escribir(registro), bytes);
}

TEST(LecturaEntrenamiento, ReadingAndWritingAgainGivesTheSameBytes) {
    IntervalosEntrenamiento conservada = prueba::Registro(2);
    // 40 items in 1000 slots leave 960 nulls, which need the four-byte count, and the negative
    // version checks that the number is carried as it is.
    conservada.NivelesResultados.Restaurar(conservada.NivelesResultados.Items(), 1000, -3);
    IntervalosEntrenamiento etiquetas = prueba::Registro(3);
    // A null label and an empty one must stay different after reading. The third label is 203
    // bytes long, 200 letters and one three-byte character, so its length prefix takes two bytes.
    etiquetas.IntervalosResultados[0].IdIntervalo.reset();
    etiquetas.IntervalosResultados[1].IdIntervalo = "";
    etiquetas.IntervalosResultados[2].IdIntervalo = std::string(200, 'x') + "\xE2\x99\xAA";
    for (const IntervalosEntrenamiento& registro :
         {prueba::RegistroDosIntervalos(), prueba::Registro(0), prueba::Registro(57), prueba::Registro(5, std::nullopt),
          conservada, etiquetas, IntervalosEntrenamiento{}}) {
        const Bytes bytes = Escribir(registro);
        const IntervalosEntrenamiento leido = Leer(bytes);
        // Comparing the records shows that the values survive, and comparing the bytes also covers
        // the capacity and version stored in the stream.
        EXPECT_EQ(leido, registro);
        EXPECT_EQ(Escribir(leido), bytes);
    }
}

TEST(LecturaEntrenamiento, MissingFieldsKeepTheirZeroValue) {
    // A root with a single member: the name tiempo, one primitive type byte, Int32, library 2 and
    // the value 25. The other eight members are absent, so the record must equal a new one in all
    // but Tiempo.
    Flujo flujo;
    flujo.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Texto("cantrelo");
    flujo.U8(5).I32(1).Texto("IntervalosEntrenamiento").I32(1).Texto("tiempo").U8(0).U8(8).I32(2).I32(25).U8(11);
    IntervalosEntrenamiento esperado;
    esperado.Tiempo = 25;
    EXPECT_EQ(Leer(flujo.bytes), esperado);
}

// Each case makes one change to a valid stream, or replaces the stream altogether. When enPatron
// is given, it is searched in the changed stream, and its first occurrence must be the place where
// the reader is expected to stop.
struct CasoRechazado {
    const char* nombre;
    std::function<Bytes()> flujo;
    const char* mensaje;  // part of what() that names what was expected
    Bytes enPatron;       // when given, the error's offset is where this pattern starts
};

void PrintTo(const CasoRechazado& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FlujoRechazado : public testing::TestWithParam<CasoRechazado> {};

TEST_P(FlujoRechazado, ThrowsOneErrorNamingOffsetAndExpectation) {
    const Bytes bytes = GetParam().flujo();
    try {
        Leer(bytes);
        // Reached only if the read succeeds. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "read without error";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().mensaje), std::string::npos) << error.what();
        // The offset may equal the size, which is where a stream that ends too early stops; for
        // the empty file that is 0.
        EXPECT_LT(error.Offset(), bytes.size() + 1);
        if (!GetParam().enPatron.empty()) {
            EXPECT_EQ(error.Offset(), prueba::Buscar(bytes, GetParam().enPatron)) << error.what();
        }
    }
}

Bytes Cambiar(const Bytes& patron, const Bytes& nuevo) {
    return Reemplazar(Valido(), patron, nuevo);
}

Bytes ConRaiz(std::int32_t id) {
    // The root id fills bytes 1 to 4, right after the header's type byte, and is overwritten in
    // place, so nothing else moves.
    Bytes bytes = Valido();
    const Bytes raiz = Flujo().I32(id).bytes;
    std::copy(raiz.begin(), raiz.end(), bytes.begin() + 1);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FlujoRechazado,
    testing::Values(
        CasoRechazado{"unknown_member", [] { return Cambiar(prueba::Texto("tiempo"), prueba::Texto("tiempx")); },
                      "a member of IntervalosEntrenamiento", prueba::Texto("tiempx")},
        CasoRechazado{"member_twice",
                      [] { return Cambiar(prueba::Texto("tiempo"), prueba::Texto("vecesRepetir")); },
                      "each member once",
                      {}},
        CasoRechazado{"root_is_a_list", [] { return ConRaiz(3); }, "root object of class IntervalosEntrenamiento", {}},
        CasoRechazado{"root_is_a_string", [] { return ConRaiz(5); }, "root object", {}},
        CasoRechazado{"root_id_not_in_stream", [] { return ConRaiz(999); }, "RootId", {}},
        CasoRechazado{"foreign_class",
                      [] {
                          // The first occurrence of the class name is the one in the root's own
                          // description, so the reader must refuse the name there and not go on to
                          // the members.
                          return Cambiar(prueba::Texto("IntervalosEntrenamiento"),
                                         prueba::Texto("System.Diagnostics.Process"));
                      },
                      "a class of the training record", prueba::Texto("System.Diagnostics.Process")},
        CasoRechazado{"record_class_as_system_class",
                      [] { return Cambiar(Flujo().U8(5).I32(8).bytes, Flujo().U8(4).I32(8).bytes); },
                      "a class of the training record",
                      {}},
        CasoRechazado{"foreign_library", [] { return Cambiar(prueba::Texto("cantrelo"), prueba::Texto("mscorlib")); },
                      "library name", prueba::Texto("mscorlib")},
        CasoRechazado{"library_id_twice",
                      [] {
                          // A second record for library 2, put in front of the root. Repeating a
                          // library name under a new id is accepted, as the case with id 60 above
                          // shows; reusing the id is not.
                          return Cambiar(Flujo().U8(5).I32(1).bytes,
                                         Flujo().U8(12).I32(2).Texto("cantrelo").U8(5).I32(1).bytes);
                      },
                      "a new library id",
                      {}},
        CasoRechazado{"unknown_library_id",
                      [] {
                          // The six type codes before it tie the pattern to the end of the root's
                          // class description, where the library id stands. Library 7 was never
                          // declared.
                          return Cambiar({8, 8, 8, 8, 1, 1, 2, 0, 0, 0}, {8, 8, 8, 8, 1, 1, 7, 0, 0, 0});
                      },
                      "the id of an earlier BinaryLibrary, found 7",
                      {}},
        CasoRechazado{"metadata_of_a_class_with_id",
                      [] { return Cambiar(Flujo().U8(1).I32(9).I32(8).bytes, Flujo().U8(1).I32(9).I32(9).bytes); },
                      "earlier class record", Flujo().I32(9).U8(6).bytes},
        CasoRechazado{"metadata_of_a_string",
                      [] { return Cambiar(Flujo().U8(1).I32(9).I32(8).bytes, Flujo().U8(1).I32(9).I32(5).bytes); },
                      "earlier class record",
                      {}},
        CasoRechazado{"class_with_id_before_its_class",
                      [] {
                          // Swapping the two intervals puts the borrowing record ahead of the
                          // description it needs. Unlike a reference to an object, this link may
                          // only point backwards.
                          return EnOrden(Concatenar({Desde(prueba::kPiezaRaiz, prueba::kPiezaArregloNiveles),
                                                     {prueba::kPiezaSegundoIntervalo, prueba::kPiezaPrimerIntervalo},
                                                     Desde(prueba::kPiezaPrimerNivel, kUltimoNivel)}));
                      },
                      "earlier class record",
                      {}},
        CasoRechazado{"unresolved_reference", [] { return Cambiar(Flujo().Ref(3).bytes, Flujo().Ref(999).bytes); },
                      "object 999 is nowhere", Flujo().Ref(999).bytes},
        CasoRechazado{"lists_swapped",
                      [] { return Cambiar(Flujo().Ref(3).Ref(4).bytes, Flujo().Ref(4).Ref(3).bytes); },
                      "an object of class System.Collections.Generic.List`1[[IntervaloResultado",
                      {}},
        CasoRechazado{"list_member_refers_to_a_string",
                      [] { return Cambiar(Flujo().Ref(3).Ref(4).bytes, Flujo().Ref(5).Ref(4).bytes); },
                      "an object of class",
                      {}},
        CasoRechazado{"item_refers_to_a_level",
                      [] { return Cambiar(Flujo().Ref(8).Ref(9).bytes, Flujo().Ref(10).Ref(9).bytes); },
                      "an object of class IntervaloResultado",
                      {}},
        CasoRechazado{"array_of_the_other_class",
                      [] {
                          // The list still expects intervals, but the array it refers to now
                          // declares levels as its element class.
                          return Cambiar(Flujo().I32(4).U8(4).Texto("IntervaloResultado").bytes,
                                         Flujo().I32(4).U8(4).Texto("NivelResultado").bytes);
                      },
                      "an array of IntervaloResultado",
                      {}},
        CasoRechazado{"label_is_an_int",
                      [] { return Cambiar(Flujo().Cadena(51, "3M").bytes, Flujo().U8(8).U8(8).I32(3).bytes); },
                      "a string for member idIntervalo",
                      {}},
        CasoRechazado{"huge_array_length_in_a_small_file",
                      [] {
                          // The length claims over two billion slots, but only four elements
                          // follow. The fifth value met is the 07 of the level array, so the error
                          // must come from there and not from reserving memory for the claimed
                          // length.
                          return Cambiar(Flujo().I32(4).U8(4).Texto("IntervaloResultado").bytes,
                                         Flujo().I32(0x7FFFFFFF).U8(4).Texto("IntervaloResultado").bytes);
                      },
                      "a member or element value",
                      {}},
        CasoRechazado{"huge_member_count",
                      [] {
                          // The count is refused where it stands, before any attempt to read that
                          // many names.
                          return Cambiar(Flujo().Texto("IntervalosEntrenamiento").I32(9).bytes,
                                         Flujo().Texto("IntervalosEntrenamiento").I32(0x7FFFFFFF).bytes);
                      },
                      "member count", Flujo().I32(0x7FFFFFFF).bytes},
        CasoRechazado{"negative_array_length",
                      [] {
                          return Cambiar(Flujo().I32(4).U8(4).Texto("IntervaloResultado").bytes,
                                         Flujo().I32(-4).U8(4).Texto("IntervaloResultado").bytes);
                      },
                      "array length of 0 or more", Flujo().I32(-4).bytes},
        CasoRechazado{"huge_string_length",
                      [] {
                          // Five prefix bytes that decode to 0x7FFFFFFF: four groups of seven set
                          // bits, then 7 << 28. The stream ends long before that many bytes.
                          return Cambiar(prueba::Texto("cantrelo"), {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
                      },
                      "truncated",
                      {}},
        CasoRechazado{"duplicate_object_id",
                      [] { return Cambiar(Flujo().U8(1).I32(9).I32(8).bytes, Flujo().U8(1).I32(8).I32(8).bytes); },
                      "a new object id",
                      {}},
        CasoRechazado{"string_reuses_an_object_id",
                      [] { return Cambiar(Flujo().Cadena(51, "3M").bytes, Flujo().Cadena(3, "3M").bytes); },
                      "a new object id",
                      {}},
        CasoRechazado{"null_run_overflows_the_array",
                      [] {
                          // After 40 levels 24 of the 64 slots are free, and 0x19 asks for 25.
                          return Cambiar({0x0D, 0x18, 0x05}, {0x0D, 0x19, 0x05});
                      },
                      "null run within the 24 slots", Bytes{0x0D, 0x19}},
        CasoRechazado{"null_run_in_a_member",
                      [] {
                          // A run of two nulls where the root expects a single value. It must not
                          // spill over into the member that follows.
                          return Cambiar(Flujo().Cadena(5, "ES").bytes, {0x0D, 0x02});
                      },
                      "one value for member idiomaId",
                      {}},
        CasoRechazado{"list_size_above_capacity",
                      [] { return Cambiar(Flujo().Ref(6).I32(2).bytes, Flujo().Ref(6).I32(5).bytes); },
                      "a list size from 0 to its capacity 4",
                      {}},
        CasoRechazado{"null_slot_within_the_size",
                      [] { return Cambiar(Flujo().Ref(8).Ref(9).bytes, Flujo().Ref(8).U8(10).bytes); },
                      "an item in slot 1",
                      {}},
        CasoRechazado{"item_past_the_size",
                      [] { return Cambiar(Flujo().Ref(6).I32(2).bytes, Flujo().Ref(6).I32(1).bytes); },
                      "past the list size",
                      {}},
        CasoRechazado{"unknown_record_type",
                      [] { return Cambiar(Flujo().Ref(3).bytes, Flujo().U8(0x20).I32(3).bytes); },
                      "found record type 32", Flujo().U8(0x20).I32(3).bytes},
        CasoRechazado{"method_call_record",
                      [] { return Cambiar(Flujo().U8(5).I32(8).bytes, Flujo().U8(21).I32(8).bytes); },
                      "found record type 21",
                      {}},
        CasoRechazado{"missing_message_end",
                      [] {
                          // Everything before it is complete, so the missing end record alone must
                          // make the read fail.
                          Bytes bytes = Valido();
                          bytes.pop_back();
                          return bytes;
                      },
                      "truncated",
                      {}},
        CasoRechazado{"unknown_binary_type",
                      [] {
                          // The language member's type byte turns from 1 into 9, beyond the last
                          // binary type, 7.
                          return Cambiar({3, 3, 1, 0, 0}, {3, 3, 9, 0, 0});
                      },
                      "binary type 0 to 7",
                      {}},
        CasoRechazado{"unknown_primitive_type",
                      [] {
                          // The code 4 sits among the root's primitive types and stands for no
                          // type at all, whereas the 9 in the next case is a real one, Int64, that
                          // no member of the record uses.
                          return Cambiar({8, 8, 8, 8, 1, 1}, {8, 8, 8, 4, 1, 1});
                      },
                      "primitive type",
                      {}},
        CasoRechazado{"unsupported_primitive_type",
                      [] {
                          return Cambiar({8, 8, 8, 8, 1, 1}, {8, 8, 8, 9, 1, 1});
                      },
                      "primitive type",
                      {}},
        CasoRechazado{"rectangular_array",
                      [] { return Cambiar(Flujo().U8(7).I32(6).U8(0).bytes, Flujo().U8(7).I32(6).U8(2).bytes); },
                      "single-dimension array",
                      {}},
        CasoRechazado{"object_id_zero",
                      [] { return Cambiar(Flujo().U8(1).I32(9).I32(8).bytes, Flujo().U8(1).I32(0).I32(8).bytes); },
                      "other than 0",
                      {}},
        CasoRechazado{"other_format_version",
                      [] { return Cambiar(Flujo().I32(-1).I32(1).bytes, Flujo().I32(-1).I32(2).bytes); },
                      "format version 1.0",
                      {}},
        CasoRechazado{"not_a_stream",
                      [] {
                          // The first byte, '<', is not the record type 0 that a stream has to
                          // start with.
                          return Bytes{'<', '?', 'x', 'm', 'l'};
                      },
                      "SerializedStreamHeader",
                      {}},
        CasoRechazado{"empty_file", [] { return Bytes{}; }, "truncated", {}}),
    [](const testing::TestParamInfo<CasoRechazado>& caso) { return std::string(caso.param.nombre); });

// Goes through each length from 0 to one byte short of the whole, so every record is cut at every
// position. The full length is left out because it reads correctly.
TEST(LecturaEntrenamiento, EveryTruncationIsAnError) {
    const Bytes bytes = Valido();
    for (std::size_t longitud = 0; longitud < bytes.size(); ++longitud) {
        // The span only looks at the first bytes of the vector, so no copy is made for each
        // prefix.
        EXPECT_THROW(EntrenamientoNrbf::LeerEntrenamiento(std::span(bytes.data(), longitud)), NrbfError)
            << "prefix of " << longitud << " bytes";
    }
}

TEST(LecturaEntrenamiento, CraftedDeepNestingIsAnErrorNotAStackOverflow) {
    constexpr std::int32_t kProfundidad = 100000;
    Flujo flujo;
    // Header, library and a first interval result that is also the root and describes the class
    // for all the records that follow.
    flujo.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Texto("cantrelo");
    flujo.U8(5).I32(1).Texto("IntervaloResultado").I32(4);
    flujo.Texto("idIntervalo").Texto("ejerciciosBien").Texto("ejerciciosMal").Texto("activo");
    flujo.Raw({1, 0, 0, 0, 8, 8, 1}).I32(2);
    // Each label is another interval result, written in place.
    for (std::int32_t id = 2; id <= kProfundidad; ++id) {
        // Only the head of each record is written here. Its first member is the label, so the next
        // record opens before this one has got any of its values.
        flujo.U8(1).I32(id).I32(1);
    }
    // The innermost label is null; after it, each of the 100000 open records gets its three
    // remaining values, from the inside out. The nesting is thus properly closed, and the depth is
    // what the reader has to report.
    flujo.U8(10);
    for (std::int32_t id = 1; id <= kProfundidad; ++id) {
        flujo.I32(0).I32(0).U8(0);
    }
    flujo.U8(11);
    try {
        Leer(flujo.bytes);
        FAIL() << "read without error";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("nested at most"), std::string::npos) << error.what();
    }
}

TEST(LecturaEntrenamiento, CorruptedBytesAreReadOrRejectedWithTheErrorType) {
    const Bytes valido = Valido();
    // A fixed seed, so with the same standard library the same 4000 streams come up in each run
    // and a failure can be repeated.
    std::mt19937 azar(20240611U);
    std::uniform_int_distribution<std::size_t> posicion(0, valido.size() - 1);
    // Drawn as int and narrowed afterwards, since the distribution is not defined for one-byte
    // integer types.
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> cambios(1, 4);
    int rechazados = 0;
    int leidos = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        Bytes bytes = valido;
        // One to four bytes are overwritten. The same position may be drawn twice, and the new
        // value may equal the old, so some cases can end up closer to the valid stream than the
        // count suggests.
        for (int n = cambios(azar); n > 0; --n) {
            bytes[posicion(azar)] = static_cast<std::uint8_t>(byte(azar));
        }
        try {
            // The result itself does not matter here. What counts is that the read either returns
            // or throws NrbfError, as an exception of another type would escape the loop and fail
            // the test.
            Leer(bytes);
            ++leidos;
        } catch (const NrbfError&) {
            ++rechazados;
        }
    }
    // Both outcomes occur: changed counts still read, changed structure does not.
    EXPECT_GT(rechazados, 0);
    // Guards against a reader that refuses everything, just as the check before it guards against
    // one that accepts everything.
    EXPECT_GT(leidos, 0);
}

}  // namespace
