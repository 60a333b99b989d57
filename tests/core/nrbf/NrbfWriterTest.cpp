/*
 * Values go into a writer and the bytes it has collected are compared with literal ones. Integers,
 * string length prefixes and runs of nulls are covered, the last two through case tables that sit
 * on both sides of the values where the encoding changes size. Strings are also read back with the
 * cursor, which ties the two classes to one format.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/nrbf/NrbfCursor.h"
#include "core/nrbf/NrbfError.h"
#include "core/nrbf/NrbfWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NrbfWriter, Int32IsLittleEndianTwosComplement) {
    NrbfWriter writer;
    writer.Int32(0x12345678);
    writer.Int32(-1);
    writer.Int32(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(writer.Bytes(), (Bytes{0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}));
}

struct CasoLongitud {
    std::size_t longitud;
    Bytes prefijo;
};

void PrintTo(const CasoLongitud& caso, std::ostream* os) {
    *os << "length " << caso.longitud;
}

class LongitudCadena : public testing::TestWithParam<CasoLongitud> {};

TEST_P(LongitudCadena, IsSevenBitGroupsLowestFirstAndReadsBack) {
    const std::string texto(GetParam().longitud, 'x');
    NrbfWriter writer;
    writer.Cadena(texto);
    const Bytes& bytes = writer.Bytes();
    // Has to stop the test on a mismatch: the slice below takes as many bytes as the prefix has
    // and would run past a shorter buffer.
    ASSERT_EQ(bytes.size(), GetParam().prefijo.size() + texto.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().prefijo.size())),
              GetParam().prefijo);

    NrbfCursor cursor(bytes);
    EXPECT_EQ(cursor.Cadena("text"), texto);
    EXPECT_EQ(cursor.Restantes(), 0U);
}

// For 300 = 2 * 128 + 44, the low group 44 goes first with the continuation bit, 0xAC, and then
// 0x02. One group reaches 127 and two reach 16383.
INSTANTIATE_TEST_SUITE_P(Longitudes, LongitudCadena,
                         testing::Values(CasoLongitud{0, {0x00}}, CasoLongitud{1, {0x01}}, CasoLongitud{127, {0x7F}},
                                         CasoLongitud{128, {0x80, 0x01}}, CasoLongitud{300, {0xAC, 0x02}},
                                         CasoLongitud{16383, {0xFF, 0x7F}}, CasoLongitud{16384, {0x80, 0x80, 0x01}}));

TEST(NrbfWriter, StringLengthCountsUtf8BytesNotCharacters) {
    NrbfWriter writer;
    writer.Cadena("\xC3\xB1u");  // two characters, three bytes
    EXPECT_EQ(writer.Bytes(), (Bytes{0x03, 0xC3, 0xB1, 'u'}));
}

struct CasoNulos {
    std::int32_t cantidad;
    Bytes bytes;
};

void PrintTo(const CasoNulos& caso, std::ostream* os) {
    *os << caso.cantidad << " nulls";
}

class NullRun : public testing::TestWithParam<CasoNulos> {};

TEST_P(NullRun, TakesItsShortestForm) {
    NrbfWriter writer;
    writer.Nulos(GetParam().cantidad);
    EXPECT_EQ(writer.Bytes(), GetParam().bytes);
}

// Two nulls stay as two single records; from three on, a record with a one-byte count is shorter.
// That count ends at 255, so 256 moves to a four-byte little-endian one, and 70000 = 0x00011170 is
// written 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Cantidades, NullRun,
                         testing::Values(CasoNulos{0, {}}, CasoNulos{1, {0x0A}}, CasoNulos{2, {0x0A, 0x0A}},
                                         CasoNulos{3, {0x0D, 0x03}}, CasoNulos{24, {0x0D, 0x18}},
                                         CasoNulos{255, {0x0D, 0xFF}}, CasoNulos{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                         CasoNulos{70000, {0x0E, 0x70, 0x11, 0x01, 0x00}}));

}  // namespace
