#include "platform/network/Address.hpp"

#include "platform/files/Directories.hpp"

#include <fmt/format.h>
#include <strings.h>

#include <charconv>

namespace ruvid::platform {

namespace {

constexpr std::string_view fileScheme = "file://";

// The length is compared first, as a view need not end in a zero byte.
bool hasScheme(std::string_view address, std::string_view scheme) {
    return address.size() >= scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// The byte that `text` opens with an escape for, if it does.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    unsigned byte = 0;
    // Both digits must be read: "%4G" stops at the "G" and is no escape.
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

std::string fileAddress(const std::filesystem::path& path) {
    return std::string(fileScheme) + percentEncode(std::filesystem::absolute(path).string(), "/");
}

std::optional<std::filesystem::path> localPath(std::string_view address) {
    // The query goes before decoding, so that an escaped "%3F" stays part of the name.
    address = address.substr(0, address.find('?'));
    const bool isFileAddress = hasScheme(address, fileScheme);
    if (!isFileAddress && address.find("://") != std::string_view::npos)
        return std::nullopt;

    const std::string path =
        isFileAddress ? percentDecode(address.substr(fileScheme.size())) : std::string(address);
    if (path.empty() || path.find('\0') != std::string::npos)
        return std::nullopt;
    // An absolute path replaces the application directory here, by the rule of `operator/`.
    return Directories::instance().application / path;
}

std::string percentEncode(std::string_view text, std::string_view alsoKept) {
    std::string result;
    for (const char c : text) {
        // Bytes are escaped one by one, as `unsigned char` so that those above 127 do not come out
        // negative: "é" in UTF-8 becomes "%C3%A9".
        if (isUnreserved(c) || alsoKept.find(c) != std::string_view::npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string percentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto escaped = escapedByte(text);
        // A "%" without two hex digits is kept, and decoded bytes are not looked at again: "%2541"
        // gives "%41".
        result += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

} // namespace ruvid::platform
