#pragma once

#include <string>
#include <string_view>

namespace ruvid::engine {

/// The characters of `text`. Each byte that belongs to none becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

/// The same onto the end of `characters`.
void decodeUtf8(std::string_view text, std::u32string& characters);

[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

/// For names and codes: only the letters from A to Z change.
[[nodiscard]] std::string asciiLowerCase(std::string_view text);

} // namespace ruvid::engine
