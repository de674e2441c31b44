#include "platform/graphics/JpegReader.hpp"

#include "platform/core/SharedLibrary.hpp"

#include <csetjmp>
#include <span>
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
    RUVID_IMPORT(m_library, jpeg_has_multiple_scans);
    RUVID_IMPORT(m_library, jpeg_start_decompress);
    RUVID_IMPORT(m_library, jpeg_read_scanlines);
    RUVID_IMPORT(m_library, jpeg_finish_decompress);
    RUVID_IMPORT(m_library, jpeg_destroy_decompress);
};

const JpegLibrary& jpegs() {
    return openedOrThrow<JpegLibrary, PictureError>();
}

/// libjpeg's own progression writes at most 18 scans, for four colours, and other encoders write fewer.
constexpr int mostScans = 64;

/// The largest picture that the game takes: 8192 square, in three colours at full resolution, and in several
/// scans, for which libjpeg keeps every coefficient, two bytes a sample, until the last, and our pixels take
/// four bytes each. A picture whose headers ask for more is refused; within that, a picture of four colours
/// at full resolution may be as large as some 7400 square.
constexpr long largestSamples = 3L * 8192 * 8192;
constexpr long largestNeed = largestSamples * static_cast<long>(sizeof(JCOEF)) + 8192L * 8192 * sizeof(Pixel);

/// Each scan decodes every block of its colours however few bytes it has, and a block of no data can take as
/// long as one of a photograph: 10 ns by Huffman coding, up to 100 by arithmetic coding. So the scans stop at
/// more blocks than the largest picture within `largestNeed` decodes: libjpeg's own progression decodes each
/// block six times, and the most blocks come in four colours at full resolution, 128 bytes of coefficients
/// and 64 of pixels for each. 21 million blocks of no data take up to 2 s, where an honest picture of so many
/// takes 3.
constexpr long blockBytes = DCTSIZE2 * sizeof(JCOEF);
constexpr long mostBlocksDecoded = largestNeed / (blockBytes + DCTSIZE2 * sizeof(Pixel) / 4) * 6;

/// What every reader on this thread has decoded, counted as each is done with.
thread_local long blocksDecodedHere = 0;

bool hasMultipleScans(const jpeg_decompress_struct& decompression) {
    return jpegs().jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&decompression));
}

/// The blocks of one scan of every colour, by the headers: whole sampling units of blocks for each colour.
long blocksOfAllColors(const jpeg_decompress_struct& decompression) {
    const auto roundedUp = [](long blocks, long unit) { return (blocks + unit - 1) / unit * unit; };
    long blocks = 0;
    for (const jpeg_component_info& color : std::span(decompression.comp_info, decompression.num_components))
        blocks += roundedUp(color.width_in_blocks, color.h_samp_factor) *
                  roundedUp(color.height_in_blocks, color.v_samp_factor);
    return blocks;
}

/// The coefficients that libjpeg keeps for a picture of several scans, every one until the last scan.
long coefficientBytes(const jpeg_decompress_struct& decompression) {
    return hasMultipleScans(decompression) ? blocksOfAllColors(decompression) * blockBytes : 0;
}

long pixelBytes(const jpeg_decompress_struct& decompression) {
    return static_cast<long>(decompression.image_width) * decompression.image_height * sizeof(Pixel);
}

/// Room for libjpeg's tables and rows beside the coefficients.
constexpr long forTablesAndRows = 16L << 20;

} // namespace

/// libjpeg leaves a failed call by a long jump, so nothing between here and there may need destroying.
struct JpegReader::Decoder {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    std::string reason;
    long blocksDecoded = 0;
    jpeg_decompress_struct decompression{};

    Decoder() {
        decompression.err = jpegs().jpeg_std_error(&errors);
        decompression.client_data = this;
        errors.error_exit = fail;
        // A damaged picture is told once, by the error that refuses it.
        errors.output_message = [](j_common_ptr) {};
        progress.progress_monitor = countWork;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        blocksDecodedHere += blocksDecoded;
        jpegs().jpeg_destroy_decompress(&decompression);
    }

    [[noreturn]] static void stop(j_common_ptr common, const char* reason) {
        auto* decoder = static_cast<Decoder*>(common->client_data);
        decoder->reason = reason;
        std::longjmp(decoder->failed, 1);
    }

    [[noreturn]] static void fail(j_common_ptr common) {
        // Its memory would have to spill into files, which this libjpeg cannot.
        if (common->err->msg_code == JERR_NO_BACKING_STORE)
            stop(common, "the picture would take more memory to decode than its headers say");
        char reason[JMSG_LENGTH_MAX];
        common->err->format_message(common, reason);
        stop(common, reason);
    }

    /// Called before each row of blocks of each scan, while the scans of a picture of several are read, and
    /// once more before the markers after each scan.
    static void countWork(j_common_ptr common) {
        auto& decompression = *reinterpret_cast<j_decompress_ptr>(common);
        if (decompression.input_scan_number > mostScans)
            stop(common, "the picture has more scans than encoders write");
        if (decompression.input_iMCU_row >= decompression.total_iMCU_rows)
            return;
        // A row of units of blocks, where a scan of one colour makes each block a unit of its own.
        const long rowBlocks =
            static_cast<long>(decompression.MCUs_per_row) * decompression.blocks_in_MCU *
            (decompression.comps_in_scan == 1 ? decompression.cur_comp_info[0]->v_samp_factor : 1);
        auto* decoder = static_cast<Decoder*>(common->client_data);
        decoder->blocksDecoded += rowBlocks;
        if (decoder->blocksDecoded > mostBlocksDecoded)
            stop(common, "the picture would take longer to decode than any that the game shows");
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

long JpegReader::blocksDecodedOnThisThread() {
    return blocksDecodedHere;
}

long JpegReader::blockBudget() {
    return mostBlocksDecoded;
}

Size JpegReader::size() const {
    const jpeg_decompress_struct& decompression = m_decoder->decompression;
    return {static_cast<int>(decompression.image_width), static_cast<int>(decompression.image_height)};
}

Bitmap JpegReader::read() {
    const bool fourColors = m_decoder->decompression.num_components == 4;
    attempt([&](jpeg_decompress_struct& decompression) {
        const long coefficients = coefficientBytes(decompression);
        if (coefficients + pixelBytes(decompression) > largestNeed)
            throw PictureError("the picture would take more memory to decode than any that the game shows");
        decompression.out_color_space = fourColors ? JCS_CMYK : JCS_EXT_RGBA;
        // libjpeg would spill beyond this into files, which it cannot, and so refuses before it takes any.
        decompression.mem->max_memory_to_use = coefficients + forTablesAndRows;
        decompression.progress = &m_decoder->progress;
        jpegs().jpeg_start_decompress(&decompression);
        // The scans of a picture of several have all been read. A single one is decoded with the rows below,
        // and costs what the size of the picture allows.
        decompression.progress = nullptr;
        if (!hasMultipleScans(decompression))
            m_decoder->blocksDecoded = blocksOfAllColors(decompression);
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
