/*
 * Pins down the exact bytes that EntrenamientoNrbf::EscribirEntrenamiento produces for a training
 * record in the .NET binary serialization layout. One pair of tests compares whole streams with
 * the pieces spelled out in FlujoPrueba.h; the others build a short expected pattern with Flujo,
 * find it in the output and check the bytes that follow. The offsets and ids rest on the order in
 * which ids are handed out: root, library, two lists, language string, two arrays, interval
 * results, level results, labels.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/nrbf/EntrenamientoNrbf.h"
#include "core/nrbf/FlujoPrueba.h"

namespace {

using prueba::Bytes;
using prueba::Flujo;

// Equal bytes, or the first offset where they differ.
testing::AssertionResult MismosBytes(const Bytes& obtenidos, const Bytes& esperados) {
    // The common part is compared first, so a wrong byte is reported by its offset even when the
    // lengths differ too; a length message therefore means that one stream is a prefix of the
    // other.
    const std::size_t comun = std::min(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < comun; ++i) {
        if (obtenidos[i] != esperados[i]) {
            return testing::AssertionFailure()
                   << "first difference at byte " << i << ": " << static_cast<int>(obtenidos[i]) << " instead of "
                   << static_cast<int>(esperados[i]);
        }
    }
    if (obtenidos.size() != esperados.size()) {
        return testing::AssertionFailure() << obtenidos.size() << " bytes instead of " << esperados.size();
    }
    return testing::AssertionSuccess();
}

Bytes Escribir(const IntervalosEntrenamiento& registro) {
    return EntrenamientoNrbf::EscribirEntrenamiento(registro);
}

// The range must lie within bytes, as nothing is checked here; callers either assert the size
// first or start from an offset that was found in the stream.
Bytes Sub(const Bytes& bytes, std::size_t desde, std::size_t cantidad) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(desde),
            bytes.begin() + static_cast<std::ptrdiff_t>(desde + cantidad)};
}

// Start of the elements of the BinaryArray of the given element class and length.
std::size_t ElementosDelArreglo(const Bytes& bytes, std::int32_t id, std::int32_t longitud, const char* clase) {
    // Record type 7, id, array type 0, rank 1, length, element type 4 with class name and library
    // 2. Since Buscar throws when the header is absent, a wrong length or class fails the test
    // right here.
    const Bytes cabecera = Flujo().U8(7).I32(id).U8(0).I32(1).I32(longitud).U8(4).Texto(clase).I32(2).bytes;
    return prueba::Buscar(bytes, cabecera) + cabecera.size();
}

TEST(EscrituraEntrenamiento, TwoIntervalRecordIsExactlyTheLayoutTable) {
    EXPECT_TRUE(MismosBytes(Escribir(prueba::RegistroDosIntervalos()), prueba::Unir(prueba::PiezasDosIntervalos())));
}

// Without the language string there is no object 5, so the arrays become 5 and 6, the interval
// results 7 and 8, and so on.
TEST(EscrituraEntrenamiento, NullLanguageIsObjectNullAndEveryLaterIdOneLower) {
    IntervalosEntrenamiento registro = prueba::RegistroDosIntervalos();
    registro.IdiomaId.reset();
    EXPECT_TRUE(MismosBytes(Escribir(registro), prueba::Unir(prueba::PiezasDosIntervalos(false))));
}

TEST(EscrituraEntrenamiento, EveryStreamStartsWithTheHeaderAndTheLibrary) {
    const Bytes esperado{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x08, 'c',  'a',  'n',  't',  'r',  'e',  'l',  'o'};
    for (const IntervalosEntrenamiento& registro :
         {prueba::Registro(0), prueba::Registro(13), prueba::Registro(1, std::nullopt), IntervalosEntrenamiento{}}) {
        const Bytes bytes = Escribir(registro);
        // Guards the Sub call below, which needs at least these 31 bytes: 17 for the header and 14
        // for the library record.
        ASSERT_GE(bytes.size(), esperado.size());
        EXPECT_EQ(Sub(bytes, 0, esperado.size()), esperado);
        EXPECT_EQ(bytes.back(), 0x0B);  // MessageEnd
    }
}

TEST(EscrituraEntrenamiento, LevelListOfANewRecordHas64SlotsEndingIn0D18) {
    const std::int32_t intervalos = 3;
    const Bytes bytes = Escribir(prueba::Registro(intervalos));
    // The two Int32 values after the reference to array 7 are _size and _version, both 40 after 40
    // appends.
    const Bytes lista = Flujo().Texto("NivelResultado[]").I32(2).Raw({8, 8}).Ref(7).I32(40).I32(40).bytes;
    EXPECT_NO_THROW(prueba::Buscar(bytes, lista));

    std::size_t en = ElementosDelArreglo(bytes, 7, 64, "NivelResultado");
    // A reference takes 5 bytes, the type byte 9 and a four-byte id. With 3 intervals holding ids
    // 8 to 10, slot k refers to 11 + k. The 64 - 40 = 24 slots left over are the null run 0x0D
    // 0x18.
    for (std::int32_t k = 0; k < 40; ++k, en += 5) {
        ASSERT_EQ(Sub(bytes, en, 5), Flujo().Ref(8 + intervalos + k).bytes) << "slot " << k;
    }
    EXPECT_EQ(Sub(bytes, en, 3), (Bytes{0x0D, 0x18, 0x05}));  // the null run, then the first interval result
}

// nulos is the expected spelling of the empty slots: one or two are written as single 0x0A bytes,
// three or more as 0x0D and a count. So 6 items in 8 slots give 0x0A 0x0A, and 5 in 8 give 0x0D
// 0x03.
struct CasoCapacidad {
    std::int32_t intervalos;
    std::int32_t capacidad;
    Bytes nulos;
};

// Picked up by GoogleTest, so a failing case is shown by its interval count.
void PrintTo(const CasoCapacidad& caso, std::ostream* os) {
    *os << caso.intervalos << " intervals";
}

class ListaDeIntervalos : public testing::TestWithParam<CasoCapacidad> {};

TEST_P(ListaDeIntervalos, HasTheNextPowerOfTwoCapacityAndItsNullTail) {
    const CasoCapacidad caso = GetParam();
    const Bytes bytes = Escribir(prueba::Registro(caso.intervalos));
    std::size_t en = ElementosDelArreglo(bytes, 6, caso.capacidad, "IntervaloResultado");
    for (std::int32_t i = 0; i < caso.intervalos; ++i, en += 5) {
        ASSERT_EQ(Sub(bytes, en, 5), Flujo().Ref(8 + i).bytes) << "slot " << i;
    }
    EXPECT_EQ(Sub(bytes, en, caso.nulos.size()), caso.nulos);
    EXPECT_EQ(bytes[en + caso.nulos.size()], 0x07) << "the level array follows";
    // _size and _version of a list built by appending are both its item count.
    const Bytes lista =
        Flujo().Texto("IntervaloResultado[]").I32(2).Raw({8, 8}).Ref(6).I32(caso.intervalos).I32(caso.intervalos).bytes;
    EXPECT_NO_THROW(prueba::Buscar(bytes, lista));
}

INSTANTIATE_TEST_SUITE_P(Tamanos, ListaDeIntervalos,
                         testing::Values(CasoCapacidad{0, 0, {}}, CasoCapacidad{1, 4, {0x0D, 0x03}},
                                         CasoCapacidad{3, 4, {0x0A}}, CasoCapacidad{4, 4, {}},
                                         CasoCapacidad{5, 8, {0x0D, 0x03}}, CasoCapacidad{6, 8, {0x0A, 0x0A}},
                                         CasoCapacidad{7, 8, {0x0A}}, CasoCapacidad{8, 8, {}},
                                         CasoCapacidad{57, 64, {0x0D, 0x07}}));

TEST(EscrituraEntrenamiento, NoIntervalsGiveAnEmptyArrayAndTheFirstLevelId8) {
    const Bytes bytes = Escribir(prueba::Registro(0));
    const std::size_t en = ElementosDelArreglo(bytes, 6, 0, "IntervaloResultado");
    EXPECT_EQ(bytes[en], 0x07);
    // The empty array ends where its header ends, so the level array's header starts at en. Its
    // parts add up to 34 bytes; the 15 is the length byte plus the 14 letters of NivelResultado.
    EXPECT_EQ(ElementosDelArreglo(bytes, 7, 64, "NivelResultado"), en + 1 + 4 + 1 + 4 + 4 + 1 + 15 + 4);
    EXPECT_NO_THROW(prueba::Buscar(bytes, Flujo().Raw({0x0D, 0x18}).U8(5).I32(8).Texto("NivelResultado").bytes));
}

TEST(EscrituraEntrenamiento, KeptCapacityAbove255NullsUsesObjectNullMultiple) {
    IntervalosEntrenamiento registro = prueba::Registro(0);
    // 300 slots with 2 items leave 298 nulls, too many for the one-byte count of 0x0D, so the run
    // becomes 0x0E with a four-byte count.
    registro.IntervalosResultados.Restaurar({{"a", 1, 2, true}, {std::nullopt, 0, 0, false}}, 300, 9);
    const Bytes bytes = Escribir(registro);
    const std::size_t en = ElementosDelArreglo(bytes, 6, 300, "IntervaloResultado");
    EXPECT_EQ(Sub(bytes, en, 15), Flujo().Ref(8).Ref(9).U8(0x0E).I32(298).bytes);
    // A null label is an ObjectNull where the string would stand.
    EXPECT_NO_THROW(prueba::Buscar(bytes, Flujo().U8(1).I32(9).I32(8).U8(0x0A).I32(0).I32(0).U8(0).bytes));
}

}  // namespace
