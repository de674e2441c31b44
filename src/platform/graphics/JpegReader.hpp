#pragma once

#include "platform/graphics/Bitmap.hpp"

#include <memory>

namespace ruvid::platform {

/// Decodes a JPEG with libjpeg. The size is read from the headers by the very reader that then decodes the
/// pixels, so that a frame header it skips, or one that it finds where a walk of the segments would not,
/// cannot size the picture otherwise than checked. A few bytes can still ask for much work and memory: a scan
/// decodes every block of its colours however short it is, and one of several scans keeps every coefficient
/// until its last. So libjpeg stops at more scans than encoders write and at more blocks than the largest
/// picture of the game decodes, and a picture whose headers ask for more memory than that one is refused
/// before anything large is taken. Throws `PictureError`.
class JpegReader {
public:
    /// Reads the headers.
    explicit JpegReader(ByteView jpeg);
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader();

    [[nodiscard]] Size size() const;

    /// Where the compressed pixels begin.
    [[nodiscard]] std::size_t scanStart() const { return m_scanStart; }

    /// The whole picture. Its alpha is straight: a picture of four colours comes as libjpeg gives them, the
    /// first three read as blue, green and red and the fourth as alpha.
    [[nodiscard]] Bitmap read();

    /// The blocks that the pictures read on this thread have decoded, all told, and the most that one may
    /// decode. Time cannot tell the fuzzer a picture that has grown slow, where the sanitizers slow the
    /// honest ones as much; these can.
    [[nodiscard]] static long blocksDecodedOnThisThread();
    [[nodiscard]] static long blockBudget();

private:
    struct Decoder;

    template <typename Step>
    void attempt(Step step);

    std::unique_ptr<Decoder> m_decoder;
    std::size_t m_scanStart = 0;
};

} // namespace ruvid::platform
