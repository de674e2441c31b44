#include "platform/audio/Mp3Decoder.hpp"

#include "platform/audio/Sound.hpp"

#include <algorithm>
#include <cstring>

namespace ruvid::platform {

namespace {

/// How far to look for the next frame past damage or junk: libmpg123's own default, which keeps a file of
/// noise from being searched to its end.
constexpr long resyncLimit = 1024;

/// Tags are skipped, not parsed; and a stream that changes its rate or its channels halfway ends there.
constexpr long flags = MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN;

/// The most of a track that is played: its first hour, after which it is over. Where the track's rate is not
/// the card's, libmpg123 walks every frame before the place that a seek leaves and the one it goes to, and
/// again in the read that follows; a music seeks on the game's thread as it starts, and on the sound card's,
/// under the mixer's lock, at each loop. The densest frames, Layer I at 48 kHz, give an hour in 450,000
/// frames: a start near its end holds the game for 6 ms, and the read across the loop holds the card for 9
/// ms; 10 ms and 9 ms in a file of 256 MB, the most that a download brings (dev build). The game's music is
/// 77 s, 2,941 frames, and a song of ten minutes at 48 kHz 25,000. Uncut, 40 MB of five-byte frames claim 18
/// hours, and held the game 88 ms to start near their end and the card 152 ms across the loop.
constexpr std::int64_t mostSamples = std::int64_t{3600} * Sound::sampleRate;

} // namespace

const Mpg123Library& mpg123() {
    static const Mpg123Library functions;
    return functions;
}

void Mpg123Library::deleteHandle(mpg123_handle* handle) {
    mpg123().mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder(ByteView file) : m_file(file) {}

Mp3Decoder::~Mp3Decoder() = default;

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(ByteView file, std::stop_token stop) {
    const Mpg123Library* library = nullptr;
    try {
        library = &mpg123();
    } catch (const LibraryError&) {
        return nullptr;
    }
    const auto& f = *library;

    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(file));
    decoder->m_stop = std::move(stop);
    decoder->m_handle.reset(f.mpg123_new(nullptr, nullptr));
    mpg123_handle* handle = decoder->m_handle.get();
    if (!handle)
        return nullptr;
    const bool opened =
        f.mpg123_param(handle, MPG123_ADD_FLAGS, flags, 0) == MPG123_OK &&
        f.mpg123_param(handle, MPG123_RESYNC_LIMIT, resyncLimit, 0) == MPG123_OK &&
        f.mpg123_format_none(handle) == MPG123_OK &&
        f.mpg123_format(handle, Sound::sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
        f.mpg123_replace_reader_handle(handle, readFile, seekFile, nullptr) == MPG123_OK &&
        f.mpg123_open_handle(handle, decoder.get()) == MPG123_OK;
    if (!opened)
        return nullptr;

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The scan walks the frames' headers, for a length to the sample and a place to seek to.
    if (f.mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK ||
        f.mpg123_scan(handle) != MPG123_OK || decoder->m_stop.stop_requested())
        return nullptr;
    // A music goes on playing after the work that opened it is over.
    decoder->m_stop = {};
    decoder->m_length = std::min(std::int64_t{f.mpg123_length(handle)}, mostSamples);
    return decoder->m_length > 0 ? std::move(decoder) : nullptr;
}

std::size_t Mp3Decoder::read(std::span<std::uint8_t> samples) {
    const std::int64_t left = std::max(mostSamples * Sound::bytesPerFrame - m_given, std::int64_t{0});
    samples = samples.first(static_cast<std::size_t>(std::min(std::ssize(samples), left)));
    std::size_t written = 0;
    while (written < samples.size()) {
        std::size_t done = 0;
        const int result =
            mpg123().mpg123_read(m_handle.get(), samples.data() + written, samples.size() - written, &done);
        written += done;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            break;
        if (done == 0 && result == MPG123_OK)
            break;
    }
    m_given += static_cast<std::int64_t>(written);
    return written;
}

bool Mp3Decoder::seek(std::int64_t sample) {
    if (sample >= m_length)
        return false;
    const off_t reached = mpg123().mpg123_seek(m_handle.get(), static_cast<off_t>(sample), SEEK_SET);
    if (reached < 0)
        return false;
    m_given = std::int64_t{reached} * Sound::bytesPerFrame;
    return true;
}

mpg123_ssize_t Mp3Decoder::readFile(void* decoder, void* buffer, std::size_t size) {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    if (self.m_stop.stop_requested())
        return 0;
    const std::size_t count = std::min(size, self.m_file.size() - self.m_position);
    if (count > 0)
        std::memcpy(buffer, self.m_file.data() + self.m_position, count);
    self.m_position += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t Mp3Decoder::seekFile(void* decoder, off_t offset, int whence) {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    const auto size = static_cast<off_t>(self.m_file.size());
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END)
        return -1;
    const off_t from = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<off_t>(self.m_position)
                                            : size;
    if (offset < -from || offset > size - from)
        return -1;
    self.m_position = static_cast<std::size_t>(from + offset);
    return from + offset;
}

} // namespace ruvid::platform
