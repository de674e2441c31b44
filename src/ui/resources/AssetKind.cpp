/*
 * Splits an address into stem and extension, and tells what kind of asset a file is. The extension
 * is asked first, the content type only when there is no extension, and the bytes only when
 * neither names a sound or a picture. Both names go through one table, which also gives the size
 * limit before a byte has arrived.
 */
#include "ui/resources/AssetKind.hpp"

#include "engine/text/Utf8.hpp"
#include "platform/audio/Sound.hpp"
#include "ui/packets/TexturePacket.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace ruvid::ui {

using namespace std::string_view_literals;

namespace {

constexpr auto npos = std::string_view::npos;

bool isExtension(std::string_view text) {
    // True for an empty text, so "a." is the stem "a" without an extension. The character is
    // unsigned because `std::isalnum` is undefined for negative values.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// "png" for "image/png; charset=binary".
std::string mediaSubtype(std::string_view contentType) {
    const std::string type = engine::asciiLowerCase(contentType.substr(0, contentType.find(';')));
    return type.starts_with("audio/") || type.starts_with("image/") ? type.substr(type.rfind('/') + 1) : "";
}

char firstSignificantCharacter(std::string_view text) {
    // The longer marks come first: "\xFF\xFE\0\0" begins with "\xFF\xFE", which would otherwise
    // match too early.
    constexpr std::array byteOrderMarks{"\0\0\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\xEF\xBB\xBF"sv, "\xFE\xFF"sv,
                                        "\xFF\xFE"sv};
    const auto mark = std::ranges::find_if(byteOrderMarks, [&](auto mark) { return text.starts_with(mark); });
    // Zero bytes are skipped like blanks, so a '<' stored as 00 3C is still found.
    const auto first = text.find_first_not_of("\0\n\r "sv, mark == byteOrderMarks.end() ? 0 : mark->size());
    return first == npos ? '\0' : text[first];
}

/// Sounds and pictures, known by their extension or their content type.
std::optional<AssetKind> kindOfMedia(std::string_view type) {
    if (type == "mp3" || type == "mpeg")
        return AssetKind::Sound;
    if (type == "png" || type == "jpg" || type == "jpeg" || type == "gif")
        return AssetKind::Picture;
    return std::nullopt;
}

} // namespace

AssetName::AssetName(std::string_view address) {
    address = address.substr(0, address.find('?'));
    // Without a separator the search gives npos, and adding 1 wraps to 0, so nothing is cut.
    address.remove_prefix(address.find_last_of("/\\") + 1);
    // "a.tar.gz" gives "a.tar" and "gz", while "Dr. Who" stays whole because of the blank after
    // its dot.
    if (const auto dot = address.rfind('.'); dot != npos && isExtension(address.substr(dot + 1))) {
        extension = engine::asciiLowerCase(address.substr(dot + 1));
        address = address.substr(0, dot);
    }
    stem = address;
    for (auto space = stem.find("%20"); space != npos; space = stem.find("%20", space))
        stem.replace(space, 3, " ");
}

AssetKind kindOf(ByteView data, std::string_view extension, std::string_view contentType) {
    // The extension is compared as it is, so it must be in lower case, as `AssetName` gives it.
    const std::string type = extension.empty() ? mediaSubtype(contentType) : std::string(extension);
    if (const auto media = kindOfMedia(type))
        return *media;
    if (asText(data).starts_with("ATF"))
        return AssetKind::CompressedTexture;

    switch (firstSignificantCharacter(asText(data))) {
    case '{':
    case '[':
        return AssetKind::Json;
    case '<':
        return AssetKind::Xml;
    default:
        return AssetKind::Other;
    }
}

std::size_t largestAsset(std::string_view extension) {
    // What the first bytes make is a packet or a picture, the longest, or a document or bytes, which are
    // refused past their own length once their kind is known, or kept as they are.
    const std::size_t largestByContent = TexturePacket::largestFile;
    // The content type may still make it a sound, so that limit counts too.
    if (extension.empty())
        return std::max(largestByContent, platform::Sound::largestFile);
    const auto media = kindOfMedia(extension);
    if (media == AssetKind::Sound)
        return platform::Sound::largestFile;
    if (media == AssetKind::Picture)
        return platform::ScreenPicture::largestFile;
    return largestByContent;
}

} // namespace ruvid::ui
