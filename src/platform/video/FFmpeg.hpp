#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/core/SharedLibrary.hpp"

#include <memory>
#include <stdexcept>

namespace ruvid::platform {

/// Says why a video cannot be played.
struct VideoError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// FFmpeg's functions. Linking them would add some 50 ms and 28 MiB to every start, and most runs show no
/// video, so they are looked up when the first one plays.
class FFmpeg {
    SharedLibrary m_util{"avutil", LIBAVUTIL_VERSION_MAJOR};
    SharedLibrary m_codec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
    SharedLibrary m_format{"avformat", LIBAVFORMAT_VERSION_MAJOR};
    SharedLibrary m_resample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};
    SharedLibrary m_scale{"swscale", LIBSWSCALE_VERSION_MAJOR};

public:
    RUVID_IMPORT(m_util, av_frame_alloc);
    RUVID_IMPORT(m_util, av_frame_free);
    RUVID_IMPORT(m_util, av_free);
    RUVID_IMPORT(m_util, av_get_pix_fmt_name);
    RUVID_IMPORT(m_util, av_log_set_level);
    RUVID_IMPORT(m_util, av_malloc);
    RUVID_IMPORT(m_util, av_strerror);
    RUVID_IMPORT(m_codec, av_packet_alloc);
    RUVID_IMPORT(m_codec, av_packet_free);
    RUVID_IMPORT(m_codec, av_packet_unref);
    RUVID_IMPORT(m_codec, avcodec_alloc_context3);
    RUVID_IMPORT(m_codec, avcodec_free_context);
    RUVID_IMPORT(m_codec, avcodec_get_name);
    RUVID_IMPORT(m_codec, avcodec_open2);
    RUVID_IMPORT(m_codec, avcodec_parameters_to_context);
    RUVID_IMPORT(m_codec, avcodec_receive_frame);
    RUVID_IMPORT(m_codec, avcodec_send_packet);
    RUVID_IMPORT(m_format, av_find_best_stream);
    RUVID_IMPORT(m_format, av_find_input_format);
    RUVID_IMPORT(m_format, av_read_frame);
    RUVID_IMPORT(m_format, avformat_alloc_context);
    RUVID_IMPORT(m_format, avformat_close_input);
    RUVID_IMPORT(m_format, avformat_open_input);
    RUVID_IMPORT(m_format, avio_alloc_context);
    RUVID_IMPORT(m_format, avio_context_free);
    RUVID_IMPORT(m_resample, swr_alloc);
    RUVID_IMPORT(m_resample, swr_convert_frame);
    RUVID_IMPORT(m_resample, swr_free);
    RUVID_IMPORT(m_scale, sws_freeContext);
    RUVID_IMPORT(m_scale, sws_getCachedContext);
    RUVID_IMPORT(m_scale, sws_scale_frame);

    /// Passes on a status that is no error, and throws `VideoError` for one that is.
    int check(int status) const;

    /// Lets a `std::unique_ptr` own any of FFmpeg's objects.
    struct Release {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVIOContext* input) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwrContext* resampler) const;
        void operator()(SwsContext* scaler) const;
    };
};

template <typename T>
using AvHandle = std::unique_ptr<T, FFmpeg::Release>;

/// Throws `VideoError` when the libraries are not installed.
const FFmpeg& ffmpeg();

} // namespace ruvid::platform
