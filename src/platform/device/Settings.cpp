/*
 * Collects settings from JSON files and single assignments in one map of texts, where a later
 * value replaces an earlier one of the same name. Whatever goes wrong while a file is read is
 * reported as a `StartError` that names the file.
 */
#include "platform/device/Settings.hpp"

#include "platform/core/StartError.hpp"
#include "platform/files/Files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ruvid::platform {

namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    try {
        const auto content = readFile(file);
        if (!content)
            throw StartError(file, "the file is missing");
        // Comments in the file are skipped, which the parser would otherwise refuse.
        return nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const FileError& error) {
        throw StartError(file, error.reason());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text, which may be a key.
        throw StartError(file, fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // Raised by a number that no double can hold, such as 1e999.
        throw StartError(file, "a number is too large");
    }
}

} // namespace

void Settings::read(const std::filesystem::path& file) {
    const nlohmann::json document = readJson(file);
    if (!document.is_object())
        throw StartError(file, "not a JSON object");

    for (const auto& [name, value] : document.items()) {
        // Null counts as primitive for the library, hence the second test. Members are stored one
        // by one, so those before a refused one remain set.
        if (!value.is_primitive() || value.is_null())
            throw StartError(file, fmt::format("\"{}\" must be a text, a number or a flag", name));
        set(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void Settings::set(std::string name, std::string value) {
    m_values.insert_or_assign(std::move(name), std::move(value));
}

std::optional<std::string> Settings::find(std::string_view name) const {
    // The map's transparent comparison finds a view without making a string of it.
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace ruvid::platform
