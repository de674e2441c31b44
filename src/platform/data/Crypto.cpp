/*
 * Hashes bytes to hex text, and seals bytes with AES-256-GCM so that a change to them is noticed
 * when they are unsealed. Both seal and unseal go through crypt, which sets up the cipher, feeds
 * it the context and then the text; each then handles the tag itself around finish. A failing
 * library call throws, while sealed bytes that do not pass the check give an empty optional.
 */
#include "platform/data/Crypto.hpp"

#include "platform/core/Handle.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace ruvid::platform {

namespace {

// Sealed bytes are the nonce, the tag, and then the encrypted text.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
// With 100 bytes of text, the nonce fills bytes 0 to 11, the tag 12 to 27 and the text 28 to 127,
// 128 in all.
constexpr std::size_t headerSize = nonceSize + tagSize;

// The values are those that EVP_CipherInit takes for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

using Cipher = Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

// OpenSSL reports some failures as negative numbers, which a plain test for non-zero would let
// through.
void require(int status) {
    if (status != 1)
        throw std::runtime_error("The cryptography library failed");
}

/// Runs `input` through the cipher into `output`, and leaves the tag to the caller.
Cipher crypt(Direction direction, ByteView key, ByteView nonce, std::string_view context, ByteView input,
             std::uint8_t* output) {
    // The cipher gets only a pointer to the key and would read past the end of a short one.
    if (key.size() != cipherKeySize)
        throw std::invalid_argument("A key of the wrong size");

    Cipher cipher(EVP_CIPHER_CTX_new());
    require(EVP_CipherInit(cipher.get(), EVP_aes_256_gcm(), key.data(), nonce.data(),
                           static_cast<int>(direction)));
    int count = 0;
    // A null output makes the context count towards the tag without being encrypted. It has to go
    // in before the text, and it is not stored, so unseal needs the same one again.
    require(EVP_CipherUpdate(cipher.get(), nullptr, &count, asBytes(context).data(),
                             static_cast<int>(context.size())));
    require(EVP_CipherUpdate(cipher.get(), output, &count, input.data(), static_cast<int>(input.size())));
    return cipher;
}

// Encrypting, this completes the tag; decrypting, it compares the tag. GCM has no padding, so no
// bytes come out here. The status is returned because a mismatch is an ordinary result for unseal
// but an error for seal.
int finish(const Cipher& cipher) {
    std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> nothing;
    int count = 0;
    return EVP_CipherFinal_ex(cipher.get(), nothing.data(), &count);
}

} // namespace

std::string md5Hex(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    // Two digits a byte keep leading zeros, so 10 becomes "0a" and the text is always 32
    // characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string sha256Hex(ByteView bytes) {
    std::array<std::uint8_t, 32> digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

struct Md5::Context {
    Handle<EVP_MD_CTX, EVP_MD_CTX_free> digest{EVP_MD_CTX_new()};
};

Md5::Md5() : m_context(std::make_unique<Context>()) {
    require(m_context->digest ? EVP_DigestInit_ex(m_context->digest.get(), EVP_md5(), nullptr) : 0);
}

Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;
Md5::~Md5() = default;

void Md5::add(ByteView bytes) {
    require(EVP_DigestUpdate(m_context->digest.get(), bytes.data(), bytes.size()));
}

std::string Md5::hex() const {
    // The digest is read from a copy, which leaves this one open to more bytes.
    const Handle<EVP_MD_CTX, EVP_MD_CTX_free> copy(EVP_MD_CTX_new());
    require(copy ? EVP_MD_CTX_copy_ex(copy.get(), m_context->digest.get()) : 0);
    std::array<std::uint8_t, 16> digest{};
    require(EVP_DigestFinal_ex(copy.get(), digest.data(), nullptr));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    require(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

Bytes seal(ByteView key, ByteView plain, std::string_view context) {
    Bytes sealed = secureRandomBytes(nonceSize);
    // The resize keeps the nonce in front and must precede the call to crypt, which is given
    // pointers into this buffer. As the nonce, crypt gets the whole buffer, but the cipher reads
    // only its first 12 bytes.
    sealed.resize(headerSize + plain.size());
    const Cipher cipher = crypt(Direction::Encrypt, key, sealed, context, plain, sealed.data() + headerSize);
    require(finish(cipher));
    require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, sealed.data() + nonceSize));
    return sealed;
}

std::optional<Bytes> unseal(ByteView key, ByteView sealed, std::string_view context) {
    if (sealed.size() < headerSize)
        return std::nullopt;
    Bytes plain(sealed.size() - headerSize);
    const Cipher cipher =
        crypt(Direction::Decrypt, key, sealed, context, sealed.subspan(headerSize), plain.data());

    Bytes tag(sealed.begin() + nonceSize, sealed.begin() + headerSize);
    // The expected tag must be set before finish, which checks against it.
    require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    // The text was decrypted before it was checked, so it is handed out only if the tag matches. A
    // wrong key of the right size, another context or a changed byte all end in nullopt.
    return finish(cipher) == 1 ? std::optional(std::move(plain)) : std::nullopt;
}

} // namespace ruvid::platform
