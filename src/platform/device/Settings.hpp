#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ruvid::platform {

/// The hosts, keys and switches that differ between installations: texts by name.
/// They come from the shipped file, then the player's file, then the command line; the last word holds.
class Settings : public Singleton<Settings> {
public:
    /// Takes over the members of a JSON object. A flag reads as "true" or "false".
    /// Throws `StartError` when the file is missing or damaged.
    void read(const std::filesystem::path& file);

    void set(std::string name, std::string value);

    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;

    /// The empty text for a setting that nobody gave.
    [[nodiscard]] std::string text(std::string_view name) const { return find(name).value_or(""); }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace ruvid::platform
