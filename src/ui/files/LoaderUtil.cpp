/*
 * Turns downloads into bytes, XML documents or bitmaps, and answers a failure with a log line and
 * an empty result. Loading a picture by its address goes through `loadBinary` and then
 * `decodePicture`, where the overload for bytes already in memory enters directly. There the
 * headers are measured first, then a `BandDecoder` works on the file while a repeating timer asks
 * it for the picture.
 */
#include "ui/files/LoaderUtil.hpp"

#include "framework/log/Log.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/graphics/BandDecoder.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "platform/network/Loader.hpp"

namespace ruvid::ui {

namespace {

/// How often the loop looks whether a picture has been decoded.
constexpr Milliseconds decodingPolled = 1ms;

// A body over the limit is logged with its own error text, and every other failure with the
// general message.
void logUnloaded(const std::string& url, const platform::Response& response) {
    if (response.isTooLong)
        Log::fatal(nullptr, "[LoaderUtil]", response.errorText, ": ", url);
    else
        Log::fatal(nullptr, "[LoaderUtil]loadBinary地址错误:", url);
}

void logUndecoded(const std::string& name, const platform::PictureError& error) {
    Log::fatal(nullptr, "[LoaderUtil]Cannot decode ", name, ": ", error.what());
}

/// A picture from anywhere may take seconds to decode: it is decoded beside the loop, which answers once it
/// is done. One larger than the game shows is refused from its headers.
void decodePicture(Bytes file, std::string name, const LoaderUtil::PictureCallback& onComplete) {
    auto& loop = platform::EventLoop::instance();
    try {
        (void)platform::ScreenPicture::measure(file);
    } catch (const platform::PictureError& error) {
        // Posted rather than called, so that a refusal also answers after the caller has returned.
        // The error is captured by copy, since the caught reference ends with this block.
        loop.post([name = std::move(name), error, onComplete] {
            logUndecoded(name, error);
            onComplete(nullptr);
        });
        return;
    }
    const auto decoder = std::make_shared<platform::BandDecoder>(
        std::make_shared<const Bytes>(std::move(file)), platform::BandDecoder::wholePicture);
    // The timer's id is known only once `setInterval` returns, yet the callback needs it to stop
    // the timer, so both share this cell.
    const auto polling = std::make_shared<platform::TimerId>();
    // Kept from turn to turn: the worker hands the picture over before it says that it is done, and a turn
    // may come between the two.
    const auto picture = std::make_shared<std::shared_ptr<Bitmap>>();
    *polling =
        loop.setInterval(decodingPolled, [decoder, polling, picture, name = std::move(name), onComplete] {
            try {
                const auto keep = [&](Bitmap& whole, int) {
                    *picture = std::make_shared<Bitmap>(std::move(whole));
                };
                // Not done yet: the timer stays, and the next turn asks again.
                if (!decoder->takeReady(keep))
                    return;
            } catch (const platform::PictureError& error) {
                // There is no return here: a failed decode also goes on to stop the timer and to
                // answer, with null if no picture was handed over.
                logUndecoded(name, error);
            }
            // Without this the timer would fire again and answer a second time.
            platform::EventLoop::instance().clearTimer(*polling);
            onComplete(std::move(*picture));
        });
}

} // namespace

void LoaderUtil::loadBinary(const std::string& url, std::size_t largestFile,
                            Callback<void(std::optional<Bytes>)> onComplete, ProgressCallback onProgress) {
    // The address is captured by copy, because the response arrives after this call has returned
    // and the caller's string may be gone.
    const auto onDone = [url, onComplete](platform::Response& response) {
        std::optional<Bytes> body;
        if (response.ok())
            body = std::move(response.body);
        else
            logUnloaded(url, response);
        onComplete(std::move(body));
    };
    platform::Loader::instance().load({.url = url, .largestBody = largestFile}, onDone,
                                      std::move(onProgress));
}

void LoaderUtil::loadXml(const std::string& url, std::size_t largestFile,
                         Callback<void(const XmlPtr&)> onComplete) {
    const auto onLoaded = [url, onComplete](const platform::Response& response) {
        // Stays null on both failures, which differ only in what is logged.
        XmlPtr xml;
        if (!response.ok())
            logUnloaded(url, response);
        else if (xml = parseXml(response.body); !xml)
            Log::fatal(nullptr, "[LoaderUtil]Not well-formed XML: ", url);
        onComplete(xml);
    };
    platform::Loader::instance().load({.url = url, .largestBody = largestFile}, onLoaded);
}

void LoaderUtil::loadContent(const std::string& url, PictureCallback onComplete,
                             ProgressCallback onProgress) {
    // No file means that `loadBinary` has already logged the reason, so only the empty answer is
    // passed on.
    const auto onLoaded = [url, onComplete](std::optional<Bytes> file) {
        if (file)
            decodePicture(std::move(*file), url, onComplete);
        else
            onComplete(nullptr);
    };
    loadBinary(url, platform::ScreenPicture::largestFile, onLoaded, std::move(onProgress));
}

void LoaderUtil::loadContent(Bytes file, PictureCallback onComplete) {
    // The bytes have no address, so this text stands in for one in the log.
    decodePicture(std::move(file), "a picture", onComplete);
}

} // namespace ruvid::ui
