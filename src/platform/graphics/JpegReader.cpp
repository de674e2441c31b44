#include "platform/graphics/JpegReader.hpp"

#include "platform/core/SharedLibrary.hpp"

#include <csetjmp>
#include <string>

// jpeglib.h takes FILE and size_t from the headers before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace ruvid::platform {

namespace {

/// libjpeg's functions. Only pictures from outside are JPEGs, so the library is opened when the first of them
/// comes.
class JpegLibrary {
    SharedLibrary m_library{"jpeg", 62};

public:
    RUVID_IMPORT(m_library, jpeg_std_error);
    RUVID_IMPORT(m_library, jpeg_CreateDecompress);
    RUVID_IMPORT(m_library, jpeg_mem_src);
    RUVID_IMPORT(m_library, jpeg_read_header);
    RUVID_IMPORT(m_library, jpeg_start_decompress);
    RUVID_IMPORT(m_library, jpeg_read_scanlines);
    RUVID_IMPORT(m_library, jpeg_finish_decompress);
    RUVID_IMPORT(m_library, jpeg_destroy_decompress);
};

const JpegLibrary& jpegs() {
    return openedOrThrow<JpegLibrary, PictureError>();
}

/// libjpeg's own progression writes at most 18 scans, for four colours, and other encoders write fewer. Each
/// scan is a pass over every block of its colours however few bytes it has, 10 to 15 ms for one colour of a
/// picture of the largest size, so that a file of a thousand empty scans, 11 KB, would hold the game for more
/// than 10 seconds. At this many it is refused within one.
constexpr int mostScans = 64;

/// libjpeg may take as much memory as the picture's pixels and half again, and some more for its tables and
/// rows. A picture of several scans keeps two bytes for each of its samples until the last scan: six bytes a
/// pixel for colour at full resolution, where a pixel of ours takes four. Only four colours at full
/// resolution need more, and there a file of some 150 bytes could otherwise claim 512 MB.
long workingMemory(Size size) {
    constexpr long forTablesAndRows = 16L << 20;
    return static_cast<long>(size.width) * size.height * static_cast<long>(sizeof(Pixel)) * 3 / 2 +
           forTablesAndRows;
}

} // namespace

/// libjpeg leaves a failed call by a long jump, so nothing between here and there may need destroying.
struct JpegReader::Decoder {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    std::string reason;
    jpeg_decompress_struct decompression{};

    Decoder() {
        decompression.err = jpegs().jpeg_std_error(&errors);
        decompression.client_data = this;
        errors.error_exit = fail;
        // A damaged picture is told once, by the error that refuses it.
        errors.output_message = [](j_common_ptr) {};
        progress.progress_monitor = countScans;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpegs().jpeg_destroy_decompress(&decompression); }

    [[noreturn]] static void stop(j_common_ptr common, const char* reason) {
        auto* decoder = static_cast<Decoder*>(common->client_data);
        decoder->reason = reason;
        std::longjmp(decoder->failed, 1);
    }

    [[noreturn]] static void fail(j_common_ptr common) {
        // Its memory would have to spill into files, which this libjpeg cannot.
        if (common->err->msg_code == JERR_NO_BACKING_STORE)
            stop(common, "the picture would take more memory to decode than its size allows");
        char reason[JMSG_LENGTH_MAX];
        common->err->format_message(common, reason);
        stop(common, reason);
    }

    /// Called at every row of blocks, of every scan.
    static void countScans(j_common_ptr common) {
        if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > mostScans)
            stop(common, "the picture has more scans than encoders write");
    }
};

template <typename Step>
void JpegReader::attempt(Step step) {
    if (setjmp(m_decoder->failed))
        throw PictureError(m_decoder->reason);
    step(m_decoder->decompression);
}

JpegReader::JpegReader(ByteView jpeg) : m_decoder(std::make_unique<Decoder>()) {
    attempt([&](jpeg_decompress_struct& decompression) {
        jpegs().jpeg_CreateDecompress(&decompression, JPEG_LIB_VERSION, sizeof(decompression));
        jpegs().jpeg_mem_src(&decompression, jpeg.data(), jpeg.size());
        jpegs().jpeg_read_header(&decompression, TRUE);
        m_scanStart = jpeg.size() - decompression.src->bytes_in_buffer;
    });
}

JpegReader::~JpegReader() = default;

Size JpegReader::size() const {
    const jpeg_decompress_struct& decompression = m_decoder->decompression;
    return {static_cast<int>(decompression.image_width), static_cast<int>(decompression.image_height)};
}

Bitmap JpegReader::read() {
    const bool fourColors = m_decoder->decompression.num_components == 4;
    attempt([&](jpeg_decompress_struct& decompression) {
        decompression.out_color_space = fourColors ? JCS_CMYK : JCS_EXT_RGBA;
        decompression.mem->max_memory_to_use = workingMemory(size());
        decompression.progress = &m_decoder->progress;
        jpegs().jpeg_start_decompress(&decompression);
    });

    const jpeg_decompress_struct& output = m_decoder->decompression;
    Bitmap bitmap(static_cast<int>(output.output_width), static_cast<int>(output.output_height));
    attempt([&](jpeg_decompress_struct& decompression) {
        while (decompression.output_scanline < decompression.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(
                bitmap.row(static_cast<int>(decompression.output_scanline)).data());
            jpegs().jpeg_read_scanlines(&decompression, &row, 1);
        }
        jpegs().jpeg_finish_decompress(&decompression);
    });
    if (fourColors)
        for (Pixel& pixel : bitmap.pixels())
            std::swap(pixel.red, pixel.blue);
    return bitmap;
}

} // namespace ruvid::platform
