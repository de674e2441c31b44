#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ruvid::platform {

/// What the program was started with.
struct CommandLine {
    /// `arguments` begins with the program's name. Help and version go to `out`, complaints to `error`.
    static CommandLine parse(std::span<const char* const> arguments, std::ostream& out, std::ostream& error);

    /// Set when the command line has been answered or refused, and the game is not to start.
    std::optional<int> exitCode;

    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> mediaDirectory;
    std::vector<std::pair<std::string, std::string>> settings;
};

} // namespace ruvid::platform
