#pragma once

#include "platform/graphics/Bitmap.hpp"

#include <string>

struct png_struct_def;
struct png_info_def;

namespace ruvid::platform {

/// Decodes a PNG from the top down, straight into the caller's memory and as many rows at a time as it likes.
/// The file's checksums are not checked again: `Bitmap::measure` does that. Throws `PictureError`.
class PngReader {
public:
    explicit PngReader(ByteView png);

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

    /// An interlaced picture does not come row by row, but in passes over the whole of it.
    [[nodiscard]] bool isInterlaced() const;

    /// Fills `rows`, which is as wide as the picture, with the next ones. Their alpha is still straight.
    void read(Bitmap& rows);

    /// The whole picture, from its start, as an interlaced one must be read. Its alpha is still straight.
    [[nodiscard]] Bitmap readWhole();

private:
    struct Decoder {
        explicit Decoder(PngReader& reader);
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;
        ~Decoder();

        png_struct_def* png;
        png_info_def* info;
    };

    template <typename Step>
    void attempt(Step step);

    static void supply(png_struct_def* png, std::uint8_t* bytes, std::size_t count);
    [[noreturn]] static void fail(png_struct_def* png, const char* reason);

    ByteView m_unread;
    std::string m_failure;
    Decoder m_decoder{*this};
};

} // namespace ruvid::platform
