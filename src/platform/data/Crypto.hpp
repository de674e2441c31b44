#pragma once

#include "platform/core/Bytes.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ruvid::platform {

inline constexpr std::size_t cipherKeySize = 32;

/// The MD5 digest as 32 lower-case hexadecimal characters.
[[nodiscard]] std::string md5Hex(ByteView bytes);

/// The SHA-256 digest as 64 lower-case hexadecimal characters.
[[nodiscard]] std::string sha256Hex(ByteView bytes);

/// The MD5 digest of bytes that arrive in pieces, so that they need not be held together.
class Md5 {
public:
    Md5();
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;
    ~Md5();

    void add(ByteView bytes);

    /// As `md5Hex` gives it, of all the bytes added so far.
    [[nodiscard]] std::string hex() const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

/// Bytes that nobody can foresee, for keys and identifiers.
[[nodiscard]] Bytes secureRandomBytes(std::size_t count);

/// Encrypts and authenticates with AES-256-GCM. `context` is not stored, but opening needs the same one.
[[nodiscard]] Bytes seal(ByteView key, ByteView plain, std::string_view context);

/// None when the key or the context is another, or the bytes have been changed.
[[nodiscard]] std::optional<Bytes> unseal(ByteView key, ByteView sealed, std::string_view context);

} // namespace ruvid::platform
