#pragma once

#include "platform/graphics/Geometry.hpp"

#include <optional>
#include <string>

namespace ruvid::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A rim around the letters of an outline font.
struct Glow {
    Color color = 0x000000;
    double width = 2;

    bool operator==(const Glow&) const = default;
};

/// How text looks. It is drawn with the bitmap font called `font` if there is one, else with the outline
/// family of that name. A bitmap font brings its own weight, slant, rim and line spacing.
struct TextFormat {
    std::string font = "Arial";
    double size = 12;
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign align = HAlign::Left;
    /// Added between lines.
    double leading = 0;
    /// Added between letters.
    double letterSpacing = 0;
    std::optional<Glow> glow;
    /// Kept free at the sides of every line, and on top of that before the first line of a paragraph.
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A stretch of text in one format.
struct TextSpan {
    std::u32string text;
    TextFormat format;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::HAlign;
using engine::TextFormat;
using engine::VAlign;
} // namespace ruvid
