/*
 * Decodes a PNG held in memory by driving libpng, which pulls its bytes through `supply` and
 * reports errors through `fail`. Reading runs inside `attempt`, which turns libpng's long jump
 * into a `PictureError`. The constructor reads the headers and settles the pixel format; after it,
 * the rows come either in turn from `read` or all at once from `readWhole`, not from both, since
 * the decoder only moves forward.
 */
#include "platform/graphics/PngReader.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace ruvid::platform {

PngReader::Decoder::Decoder(PngReader& reader)
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, fail, [](png_structp, const char*) {})),
      info(png_create_info_struct(png)) {}

PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
}

/// libpng leaves a failed call by a long jump, so `step` must hold nothing that needs destroying.
template <typename Step>
void PngReader::attempt(Step step) {
    // The jump target is set anew in each call, since it is this very frame and is gone once
    // `attempt` returns.
    if (setjmp(png_jmpbuf(m_decoder.png)))
        throw PictureError(m_failure);
    step(m_decoder.png);
}

PngReader::PngReader(ByteView png) : m_unread(png) {
    // libpng makes no info struct for a null decoder, so this one check covers both allocations.
    if (!m_decoder.info)
        throw std::bad_alloc();
    attempt([this](png_structp decoder) {
        png_set_read_fn(decoder, this, supply);
        png_set_crc_action(decoder, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(decoder, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(decoder, m_decoder.info);

        // Whatever the file holds comes out as four bytes a pixel.
        png_set_expand(decoder);
        png_set_strip_16(decoder);
        png_set_gray_to_rgb(decoder);
        png_set_add_alpha(decoder, 0xFF, PNG_FILLER_AFTER);
    });
}

int PngReader::width() const {
    return static_cast<int>(png_get_image_width(m_decoder.png, m_decoder.info));
}

int PngReader::height() const {
    return static_cast<int>(png_get_image_height(m_decoder.png, m_decoder.info));
}

bool PngReader::isInterlaced() const {
    return png_get_interlace_type(m_decoder.png, m_decoder.info) != PNG_INTERLACE_NONE;
}

void PngReader::read(Bitmap& rows) {
    attempt([&rows](png_structp decoder) {
        for (int y = 0; y < rows.height(); ++y)
            png_read_row(decoder, reinterpret_cast<png_bytep>(rows.row(y).data()), nullptr);
    });
}

Bitmap PngReader::readWhole() {
    Bitmap whole(width(), height());
    attempt([&whole](png_structp decoder) {
        // Each pass writes only its own pixels of the rows that it reaches.
        const int passes = png_set_interlace_handling(decoder);
        // An interlaced picture takes seven passes and any other takes one.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < whole.height(); ++y)
                png_read_row(decoder, reinterpret_cast<png_bytep>(whole.row(y).data()), nullptr);
    });
    return whole;
}

void PngReader::supply(png_structp png, std::uint8_t* bytes, std::size_t count) {
    ByteView& unread = static_cast<PngReader*>(png_get_io_ptr(png))->m_unread;
    // `png_error` does not return, so the copy below never reads past the end.
    if (count > unread.size())
        png_error(png, "the picture is cut short");
    std::memcpy(bytes, unread.data(), count);
    unread = unread.subspan(count);
}

void PngReader::fail(png_structp png, const char* reason) {
    // The reason is copied before the jump, for `attempt` to throw.
    static_cast<PngReader*>(png_get_error_ptr(png))->m_failure = reason;
    png_longjmp(png, 1);
}

} // namespace ruvid::platform
