#include "platform/graphics/JpegHeader.hpp"

#include "platform/core/SharedLibrary.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <csetjmp>

// jpeglib.h takes FILE and size_t from the headers before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace ruvid::platform {

namespace {

/// libjpeg's functions. SDL_image opens the same library for its JPEG pictures, and like it this one is
/// opened only when the first of them comes.
class JpegLibrary {
    SharedLibrary m_library{"jpeg", 62};

public:
    RUVID_IMPORT(m_library, jpeg_std_error);
    RUVID_IMPORT(m_library, jpeg_CreateDecompress);
    RUVID_IMPORT(m_library, jpeg_mem_src);
    RUVID_IMPORT(m_library, jpeg_read_header);
    RUVID_IMPORT(m_library, jpeg_destroy_decompress);
};

/// libjpeg leaves a failed call by a long jump, so nothing between here and there may need destroying.
struct Reading {
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    char reason[JMSG_LENGTH_MAX];
    jpeg_decompress_struct decompression;
};

[[noreturn]] void fail(j_common_ptr decompression) {
    // The error manager is the first member of its `Reading`.
    auto* reading = reinterpret_cast<Reading*>(decompression->err);
    decompression->err->format_message(decompression, reading->reason);
    std::longjmp(reading->failed, 1);
}

} // namespace

JpegHeader JpegHeader::read(ByteView jpeg) {
    const auto& jpegLibrary = openedOrThrow<JpegLibrary, PictureError>();
    Reading reading{};
    jpeg_decompress_struct& decompression = reading.decompression;
    decompression.err = jpegLibrary.jpeg_std_error(&reading.errors);
    reading.errors.error_exit = fail;
    // A damaged picture is told once, by the error that refuses it.
    reading.errors.output_message = [](j_common_ptr) {};

    if (setjmp(reading.failed)) {
        jpegLibrary.jpeg_destroy_decompress(&decompression);
        throw PictureError(reading.reason);
    }
    jpegLibrary.jpeg_CreateDecompress(&decompression, JPEG_LIB_VERSION, sizeof(decompression));
    jpegLibrary.jpeg_mem_src(&decompression, jpeg.data(), jpeg.size());
    jpegLibrary.jpeg_read_header(&decompression, TRUE);

    const JpegHeader header{.size = {decompression.image_width, decompression.image_height},
                            .scanStart = jpeg.size() - decompression.src->bytes_in_buffer};
    jpegLibrary.jpeg_destroy_decompress(&decompression);
    return header;
}

} // namespace ruvid::platform
