/*
 * Turns markup into spans of formatted text in one pass over a view of the input. `MarkupReader`
 * keeps a stack of open elements, and text that is written takes the format on top of it. Tags and
 * character references are tried on a copy of the remaining text, which replaces the original only
 * when they are complete; otherwise their first character is shown as it stands. Escaping uses the
 * same entity table in the other direction.
 */
#include "engine/text/Markup.hpp"

#include "engine/text/Utf8.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace ruvid::engine {

namespace {

constexpr double smallestSize = 1;
constexpr double largestSize = 127;
constexpr std::string_view blanks = " \t\r\n";

struct Entity {
    std::string_view name;
    char32_t character;
};

constexpr std::array<Entity, 6> entities{
    {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}}};

/// Takes everything before the first of `stops` off the front of `text`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop the position is `npos`, and `substr` then takes the whole rest.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipAny(std::string_view& text, std::string_view characters) {
    // `min` turns the `npos` of a text made only of these characters into its length, as a view
    // must not be shortened by more than it holds.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

bool skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// The digits must be used up to the last one, so "12px", an empty text and a number beyond 32 bits
// all give nothing.
std::optional<std::uint32_t> toNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> toCharacter(std::string_view name) {
    // "#65" and "#x41" both give the letter A; without the "#" the name must match the table
    // exactly, case included.
    if (skip(name, "#"))
        return skip(name, "x") ? toNumber(name, 16) : toNumber(name, 10);
    const auto entity = std::ranges::find(entities, name, &Entity::name);
    return entity == entities.end() ? std::nullopt : std::optional(entity->character);
}

// A quoted value may hold blanks and runs to the same kind of quote, or to the end of the tag if
// that is missing.
std::string_view takeValue(std::string_view& text) {
    for (const std::string_view quote : {"'", "\""}) {
        if (skip(text, quote)) {
            const std::string_view value = takeUntil(text, quote);
            skip(text, quote);
            return value;
        }
    }
    return takeUntil(text, blanks);
}

void applyAttribute(TextFormat& format, std::string_view name, std::string_view value) {
    if (name == "color") {
        // At most one prefix is taken off, so "#FF0000", "0xFF0000" and "FF0000" mean the same.
        skip(value, "#") || skip(value, "0x");
        if (const auto color = toNumber(value, 16))
            format.color = *color & 0xFFFFFF;
    } else if (name == "size") {
        // A sign makes the size relative to the one inherited: from 12, "+3" gives 15, and "-20"
        // is held at 1.
        const double direction = skip(value, "+") ? 1 : skip(value, "-") ? -1 : 0;
        if (const auto size = toNumber(value, 10))
            format.size = std::clamp<double>(direction == 0 ? *size : format.size + direction * *size,
                                             smallestSize, largestSize);
    } else if (name == "face") {
        format.font = value;
    } else if (name == "align") {
        format.align = value == "center" ? HAlign::Center : value == "right" ? HAlign::Right : HAlign::Left;
    }
}

void applyAttributes(TextFormat& format, std::string_view attributes) {
    // Each pass takes at least a name or an equals sign, so the loop ends on malformed input too.
    // A name without a value is dropped.
    while (!attributes.empty()) {
        skipAny(attributes, blanks);
        const std::string name = asciiLowerCase(takeUntil(attributes, "= \t\r\n"));
        skipAny(attributes, blanks);
        if (skip(attributes, "=")) {
            skipAny(attributes, blanks);
            applyAttribute(format, name, takeValue(attributes));
        }
    }
}

class MarkupReader {
public:
    // The bottom element holds the base format. Its name is empty, which no tag's can be, so
    // `close` never removes it and `m_open.back()` stays valid.
    MarkupReader(std::string_view html, const TextFormat& base) : m_rest(html), m_open{{"", base}} {}

    std::vector<TextSpan> read() && {
        while (!m_rest.empty()) {
            write(decodeUtf8(takeUntil(m_rest, "<&")));
            // The rest now starts with "<" or "&". If neither reader accepts it, that one
            // character is written as text and reading goes on after it.
            if (!m_rest.empty() && !readTag() && !readEntity()) {
                write({static_cast<char32_t>(m_rest.front())});
                m_rest.remove_prefix(1);
            }
        }
        return std::move(m_spans);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    bool readTag() {
        std::string_view rest = m_rest;
        if (!skip(rest, "<"))
            return false;
        const bool closes = skip(rest, "/");
        std::string_view tag = takeUntil(rest, "<>");
        // In "a < b" a blank follows the bracket, so this is no tag and `m_rest` is left as it
        // was.
        if (tag.empty() || !std::isalpha(static_cast<unsigned char>(tag.front())) || !skip(rest, ">"))
            return false;

        m_rest = rest;
        const std::string name = asciiLowerCase(takeUntil(tag, "/ \t\r\n"));
        if (name == "p")
            m_paragraphEnded = !m_spans.empty();
        if (name == "br")
            write(U"\n");
        else if (closes)
            close(name);
        else if (!tag.ends_with('/'))
            open(name, tag);
        return true;
    }

    bool readEntity() {
        std::string_view rest = m_rest;
        if (!skip(rest, "&"))
            return false;
        // Stopping at "&" and "<" as well keeps a lone ampersand from swallowing a reference or
        // tag after it.
        const auto character = toCharacter(takeUntil(rest, ";&<"));
        if (!character || !skip(rest, ";"))
            return false;
        m_rest = rest;
        write({*character});
        return true;
    }

    void open(const std::string& name, std::string_view attributes) {
        // Starts from the enclosing format, so nested elements add to it. Unknown elements are
        // pushed too, so that their closing tags find their own entry.
        TextFormat format = m_open.back().format;
        format.bold |= name == "b";
        format.italic |= name == "i";
        format.underline |= name == "u";
        if (name == "font" || name == "p")
            applyAttributes(format, attributes);
        m_open.push_back({name, std::move(format)});
    }

    /// Also closes whatever was left open inside the element.
    void close(const std::string& name) {
        // Searches from the innermost element outwards; a closing tag that matches nothing is
        // ignored.
        const auto element = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &Element::name);
        // `base()` points one past the reverse iterator's element, so `next` is needed to erase
        // the element itself too.
        if (element != m_open.rend())
            m_open.erase(std::next(element).base(), m_open.end());
    }

    void write(const std::u32string& text) {
        if (text.empty())
            return;
        // Comes before a new span is begun, so the break belongs to the paragraph that ended. The
        // flag is set only when a span exists, which keeps `back()` valid.
        if (std::exchange(m_paragraphEnded, false))
            m_spans.back().text += '\n';
        // Text of an unchanged format joins the last span, so a character reference does not split
        // a word.
        if (m_spans.empty() || m_spans.back().format != m_open.back().format)
            m_spans.push_back({{}, m_open.back().format});
        m_spans.back().text += text;
    }

    std::string_view m_rest;
    std::vector<Element> m_open;
    std::vector<TextSpan> m_spans;
    bool m_paragraphEnded = false;
};

} // namespace

std::vector<TextSpan> parseMarkup(std::string_view html, const TextFormat& base) {
    return MarkupReader(html, base).read();
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        const auto entity = std::ranges::find(entities, static_cast<char32_t>(byte), &Entity::character);
        if (byte > 0 && entity != entities.end())
            escaped.append("&").append(entity->name).append(";");
        else
            escaped += byte;
    }
    return escaped;
}

} // namespace ruvid::engine
