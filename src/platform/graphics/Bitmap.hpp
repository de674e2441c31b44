#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/graphics/Geometry.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvid::platform {

/// Says why some bytes are not a picture.
struct PictureError : std::runtime_error {
    using runtime_error::runtime_error;

    /// The line for the log about the picture called `name`.
    [[nodiscard]] std::string about(std::string_view name) const;
};

/// One pixel, with the colour already multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Pixel of(Color color, double opacity = 1) {
        const auto scaled = [k = std::clamp(opacity, 0.0, 1.0)](Color channel) {
            return static_cast<std::uint8_t>((channel & 0xFF) * k + 0.5);
        };
        return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
    }

    constexpr bool operator==(const Pixel&) const = default;

    /// The colour as it shows over black.
    [[nodiscard]] constexpr Color color() const { return red << 16 | green << 8 | blue; }
};

/// A picture in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Whether `file` begins like a PNG, JPEG, GIF or compressed texture ("ATF") file.
    [[nodiscard]] static bool isPicture(ByteView file);

    /// Reads any of those four. Throws `PictureError`.
    [[nodiscard]] static Bitmap decode(ByteView file);

    /// The same without ever holding all of a PNG: `take` gets it from the top down, `rows` at a time. Other
    /// pictures come as one band.
    static void decodeInBands(ByteView file, int rows,
                              const std::function<void(Bitmap& band, int top)>& take);

    /// Checks that `file` is whole and gives its size, from its headers without decoding it. Throws
    /// `PictureError`.
    [[nodiscard]] static Size measure(ByteView file);

    [[nodiscard]] Bytes encodePng() const;

    /// At half the size, rounded up: each pixel is the mean of four.
    [[nodiscard]] Bitmap halved() const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Size size() const { return {m_width, m_height}; }

    /// Transparent outside the picture.
    [[nodiscard]] Pixel pixel(int x, int y) const;

    /// Copies `band`, as wide as this picture, over its rows from `top` down.
    void writeRows(const Bitmap& band, int top);

    [[nodiscard]] std::span<Pixel> row(int y) { return pixels().subspan(y * m_width, m_width); }
    [[nodiscard]] std::span<const Pixel> row(int y) const { return pixels().subspan(y * m_width, m_width); }
    [[nodiscard]] std::span<Pixel> pixels() { return m_pixels; }
    [[nodiscard]] std::span<const Pixel> pixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace ruvid::platform

namespace ruvid {
using platform::Bitmap;
using platform::Pixel;
} // namespace ruvid
