/*
 * Checks that a Long, built from a high and a low 32-bit half, prints as an unsigned number and
 * travels high half first.
 */
#include "protocol/Long.hpp"

#include "protocol/codec/FormatError.hpp"
#include "protocol/fixtures/Hex.hpp"

#include <gtest/gtest.h>

namespace ruvid::protocol {
namespace {

TEST(Long, IsAnUnsignedNumberInAnyRadix) {
    // 4294967296.75 is 2^32 plus a fraction: the fraction is dropped and the high half becomes 1.
    EXPECT_EQ(Long::fromNumber(4294967296.75), (Long{1, 0}));
    EXPECT_EQ((Long{1, 0}).toHex(), "100000000");
    EXPECT_EQ(Long::fromNumber(-1).toString(36), "3w5e11264sgsf");
    EXPECT_EQ(Long::fromNumber(-1).toString(2), std::string(64, '1'));
    EXPECT_THROW((void)Long{}.toString(37), std::invalid_argument);
}

TEST(Long, TravelsAsEightBytes) {
    Bytes bytes;
    Long{1, 2}.write(bytes);
    EXPECT_EQ(bytes, test::hex("00 00 00 01 00 00 00 02"));
    EXPECT_EQ(Long::read(bytes), (Long{1, 2}));
    EXPECT_THROW((void)Long::read(ByteView(bytes).first(7)), FormatError);
}

} // namespace
} // namespace ruvid::protocol
