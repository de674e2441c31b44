/*
 * Gives access to FFmpeg through one shared table of functions, turns its error codes into
 * `VideoError`, and frees its objects for `AvHandle`.
 */
#include "platform/video/FFmpeg.hpp"

#include <array>

namespace ruvid::platform {

const FFmpeg& ffmpeg() {
    // If loading throws, the static stays unset and the next call tries again.
    static const FFmpeg functions = [] {
        try {
            FFmpeg loaded;
            loaded.av_log_set_level(AV_LOG_QUIET);
            return loaded;
        } catch (const LibraryError& missing) {
            throw VideoError(missing.what());
        }
    }();
    return functions;
}

int FFmpeg::check(int status) const {
    // Positive values pass through because some functions answer with a result, such as a stream's
    // index.
    if (status >= 0)
        return status;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(status, text.data(), text.size());
    throw VideoError(text.data());
}

void FFmpeg::Release::operator()(AVCodecContext* codec) const {
    ffmpeg().avcodec_free_context(&codec);
}

void FFmpeg::Release::operator()(AVFormatContext* format) const {
    ffmpeg().avformat_close_input(&format);
}

void FFmpeg::Release::operator()(AVFrame* frame) const {
    ffmpeg().av_frame_free(&frame);
}

void FFmpeg::Release::operator()(AVIOContext* input) const {
    // The context does not free its buffer. It is taken from the context because FFmpeg may have
    // replaced the one first given.
    ffmpeg().av_free(input->buffer);
    ffmpeg().avio_context_free(&input);
}

void FFmpeg::Release::operator()(AVPacket* packet) const {
    ffmpeg().av_packet_free(&packet);
}

void FFmpeg::Release::operator()(SwrContext* resampler) const {
    ffmpeg().swr_free(&resampler);
}

void FFmpeg::Release::operator()(SwsContext* scaler) const {
    ffmpeg().sws_freeContext(scaler);
}

} // namespace ruvid::platform
