/*
 * Streams spelled out byte by byte are fed to a cursor that reads 32-bit integers and
 * length-prefixed strings. The well-formed ones check the values and the position reached. The
 * malformed ones share one parameterized test, which demands an NrbfError carrying the right
 * offset and picks the read to run from the start of the case's name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/nrbf/NrbfCursor.h"
#include "core/nrbf/NrbfError.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NrbfCursor, ReadsLittleEndianInt32AndAdvances) {
    const Bytes bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF};
    NrbfCursor cursor(bytes);
    EXPECT_EQ(cursor.Int32("a"), 0x12345678);
    EXPECT_EQ(cursor.Int32("b"), -2);
    EXPECT_EQ(cursor.Posicion(), 8U);
}

// 0x82 0x00 is a 2 with the continuation bit set, then an empty group, so the length is still 2.
TEST(NrbfCursor, AcceptsALongerThanNeededLengthEncoding) {
    const Bytes bytes{0x82, 0x00, 'o', 'k'};
    NrbfCursor cursor(bytes);
    EXPECT_EQ(cursor.Cadena("text"), "ok");
}

struct CasoMalo {
    const char* nombre;
    Bytes bytes;
    std::size_t offset;
};

void PrintTo(const CasoMalo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class CursorRechaza : public testing::TestWithParam<CasoMalo> {};

TEST_P(CursorRechaza, WithTheOffsetOfTheFault) {
    NrbfCursor cursor(GetParam().bytes);
    try {
        if (std::string(GetParam().nombre).starts_with("int")) {
            cursor.Int32("value");
        } else {
            cursor.Cadena("text");
        }
        FAIL() << "accepted " << GetParam().nombre;
    } catch (const NrbfError& error) {
        EXPECT_EQ(error.Offset(), GetParam().offset) << error.what();
        EXPECT_NE(std::string(error.what()).find("expected"), std::string::npos);
    }
}

// A refused length reports where its prefix starts: 8 << 28 is 2^31, offset 0. A payload that runs
// out reports the byte after the prefix, 1 or 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, CursorRechaza,
    testing::Values(CasoMalo{"int_truncated", {0x01, 0x02, 0x03}, 0}, CasoMalo{"empty_stream", {}, 0},
                    CasoMalo{"string_past_the_end", {0x05, 'a', 'b'}, 1},
                    CasoMalo{"length_without_last_group", {0x80, 0x80}, 2},
                    CasoMalo{"length_of_2_pow_31", {0x80, 0x80, 0x80, 0x80, 0x08}, 0},
                    CasoMalo{"fifth_byte_continues", {0xFF, 0xFF, 0xFF, 0xFF, 0x87, 0x01}, 0},
                    CasoMalo{"largest_length_in_a_tiny_stream", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}, 5}),
    [](const testing::TestParamInfo<CasoMalo>& caso) { return std::string(caso.param.nombre); });

}  // namespace
