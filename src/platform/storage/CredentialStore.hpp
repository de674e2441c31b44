#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvid::platform {

/// Keeps passwords out of the save: encrypted under a random key of this installation, in files that only
/// their owner can read. No file is made before the first secret is set.
class CredentialStore {
public:
    /// None when the secret was never set, or its file has been damaged.
    [[nodiscard]] static std::optional<std::string> read(std::string_view name);

    /// The empty text removes the secret. A failure is reported as a problem, and gives false.
    static bool write(std::string_view name, std::string_view secret);
};

} // namespace ruvid::platform
