#pragma once

#include "platform/audio/Mpg123Library.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Handle.hpp"

#include <memory>
#include <stop_token>

namespace ruvid::platform {

/// Turns an MP3 held in memory into what the sound card plays: signed 16-bit samples at `Sound::sampleRate`,
/// left and right in turn. Only libmpg123, a decoder made for files from anywhere, reads the file: the mixer
/// gets nothing but these samples, and its own reader of tags, which trusted their sizes, never sees a byte
/// from outside. Tags are skipped by their sizes, unread.
class Mp3Decoder {
public:
    /// Null when libmpg123 is missing, or for a damaged file, one of another format or one without sound.
    /// The file must outlive the decoder. The walk over the frames, which takes some 15 ms for each megabyte
    /// of the smallest, ends where `stop` is asked for, as if the file ended there, and gives null.
    [[nodiscard]] static std::unique_ptr<Mp3Decoder> open(ByteView file, std::stop_token stop = {});

    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;
    ~Mp3Decoder();

    /// In samples of each side; without the encoder's silence at either end, so that a loop has no gap. At
    /// most an hour: the rest of a longer track is cut off.
    [[nodiscard]] std::int64_t length() const { return m_length; }

    /// Fills `samples` from the front, and gives how many bytes it wrote: fewer than asked only at the end of
    /// the sound, its first hour at most, or where it is damaged.
    std::size_t read(std::span<std::uint8_t> samples);

    /// To where `read` goes on, in samples of each side from the start. False past the end.
    bool seek(std::int64_t sample);

private:
    explicit Mp3Decoder(ByteView file);

    static mpg123_ssize_t readFile(void* decoder, void* buffer, std::size_t size);
    static off_t seekFile(void* decoder, off_t offset, int whence);

    ByteView m_file;
    std::size_t m_position = 0;
    /// Only while it opens.
    std::stop_token m_stop;
    Handle<mpg123_handle, Mpg123Library::deleteHandle> m_handle;
    std::int64_t m_length = 0;
    /// The bytes of samples from the start of the track to where `read` goes on, counted here: libmpg123
    /// counts them by walking the frames.
    std::int64_t m_given = 0;
};

} // namespace ruvid::platform
