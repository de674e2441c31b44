/*
 * Checks that damaged, cut or oversized data comes back as nullopt and not as partial content, and
 * that digests are written at full length.
 */
#include "platform/data/Crypto.hpp"
#include "platform/data/Zlib.hpp"

#include <gtest/gtest.h>

namespace ruvid::platform {
namespace {

TEST(Zlib, ReadsOnlyWholeStreamsWithinTheLimit) {
    const Bytes plain(100'000, 'x');
    Bytes stream = zlibCompress(plain);
    EXPECT_EQ(zlibDecompress(stream, plain.size()), plain);
    EXPECT_EQ(zlibDecompress(stream, plain.size() - 1), std::nullopt);
    EXPECT_EQ(zlibDecompress(ByteView(stream).first(stream.size() - 1)), std::nullopt);
    EXPECT_EQ(zlibDecompress({}), std::nullopt);
    // The last byte belongs to the checksum that closes a zlib stream, so the data itself still
    // unpacks whole.
    stream.back() ^= 1;
    EXPECT_EQ(zlibDecompress(stream), std::nullopt);
}

TEST(Crypto, DigestsKeepLeadingZeros) {
    // Both digests begin with a byte below 0x10, which unpadded hex would shorten by a digit.
    EXPECT_EQ(md5Hex(asBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(sha256Hex(asBytes("s")), "043a718774c572bd8a25adbeb1bfcd5c0256ae11cecf9f9c3f925d0e52beaf89");
}

TEST(Crypto, AnyChangeToSealedBytesIsNoticed) {
    const Bytes key = secureRandomBytes(cipherKeySize);
    const Bytes sealed = seal(key, asBytes("secret"), "password");
    EXPECT_EQ(unseal(key, sealed, "password"), toBytes("secret"));
    // Sealing the same text twice must differ, so equal secrets do not show.
    EXPECT_NE(sealed, seal(key, asBytes("secret"), "password"));
    EXPECT_EQ(unseal(key, sealed, "other"), std::nullopt);
    EXPECT_EQ(unseal(secureRandomBytes(cipherKeySize), sealed, "password"), std::nullopt);

    // Flips one bit in each byte in turn, and tries each shorter length from zero up.
    for (std::size_t index = 0; index < sealed.size(); ++index) {
        Bytes changed = sealed;
        changed[index] ^= 1;
        EXPECT_EQ(unseal(key, changed, "password"), std::nullopt) << index;
        EXPECT_EQ(unseal(key, ByteView(sealed).first(index), "password"), std::nullopt) << index;
    }
}

} // namespace
} // namespace ruvid::platform
