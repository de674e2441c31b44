#include "platform/video/FFmpeg.hpp"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>

namespace ruvid::platform {

SharedLibrary::SharedLibrary(const char* name, int majorVersion)
    : m_handle(dlopen(fmt::format("lib{}.so.{}", name, majorVersion).c_str(), RTLD_LAZY)) {
    if (!m_handle)
        throw VideoError(dlerror());
}

void* SharedLibrary::find(const char* symbol) const {
    if (void* address = dlsym(m_handle, symbol))
        return address;
    throw VideoError(fmt::format("FFmpeg lacks {}", symbol));
}

const FFmpeg& ffmpeg() {
    static const FFmpeg functions = [] {
        FFmpeg loaded;
        loaded.av_log_set_level(AV_LOG_QUIET);
        return loaded;
    }();
    return functions;
}

int FFmpeg::check(int status) const {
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
