#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace ruvid::platform {

/// The start cannot go on, because of one file. It is the only error that the loop lets through: `main`
/// catches it, shows its text and exits with a failure.
class StartError : public std::runtime_error {
public:
    StartError(const std::filesystem::path& file, std::string_view reason)
        : runtime_error(file.string().append(": ").append(reason)) {}
};

} // namespace ruvid::platform
