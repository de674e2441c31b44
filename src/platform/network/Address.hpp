#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ruvid::platform {

/// Whether the address begins with "http://" or "https://".
[[nodiscard]] bool isWebAddress(std::string_view address);

/// The "file://" address of a path. That of a directory ends in "/" if the path does.
[[nodiscard]] std::string fileAddress(const std::filesystem::path& path);

/// The file that an address names, without its query: a "file://" address, or a path that is absolute or
/// relative to the application directory. None for an empty address and for any other scheme.
[[nodiscard]] std::optional<std::filesystem::path> localPath(std::string_view address);

/// Escapes every byte but letters, digits, "-._~" and those in `alsoKept`.
[[nodiscard]] std::string percentEncode(std::string_view text, std::string_view alsoKept = {});
[[nodiscard]] std::string percentDecode(std::string_view text);

} // namespace ruvid::platform
