#include "ui/files/LoaderUtil.hpp"

#include "framework/log/Log.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/network/Loader.hpp"

namespace ruvid::ui {

namespace {

std::shared_ptr<Bitmap> decodePicture(ByteView file, std::string_view name) {
    try {
        return std::make_shared<Bitmap>(Bitmap::decode(file));
    } catch (const platform::PictureError& error) {
        Log::fatal(nullptr, "[LoaderUtil]Cannot decode ", name, ": ", error.what());
        return nullptr;
    }
}

} // namespace

void LoaderUtil::loadBinary(const std::string& url, Callback<void(std::optional<Bytes>)> onComplete,
                            ProgressCallback onProgress) {
    const auto onDone = [url, onComplete](platform::Response& response) {
        std::optional<Bytes> body;
        if (response.ok())
            body = std::move(response.body);
        else
            Log::fatal(nullptr, "[LoaderUtil]loadBinary地址错误:", url);
        onComplete(std::move(body));
    };
    platform::Loader::instance().load({.url = url}, onDone, std::move(onProgress));
}

void LoaderUtil::loadXml(const std::string& url, std::size_t largestFile,
                         Callback<void(const XmlPtr&)> onComplete) {
    loadBinary(url, [url, largestFile, onComplete](const std::optional<Bytes>& bytes) {
        if (bytes && bytes->size() > largestFile) {
            Log::fatal(nullptr, "[LoaderUtil]Longer than ", largestFile, " bytes: ", url);
            onComplete(nullptr);
            return;
        }
        const XmlPtr xml = bytes ? parseXml(*bytes) : nullptr;
        if (bytes && !xml)
            Log::fatal(nullptr, "[LoaderUtil]Not well-formed XML: ", url);
        onComplete(xml);
    });
}

void LoaderUtil::loadContent(const std::string& url, PictureCallback onComplete,
                             ProgressCallback onProgress) {
    const auto onLoaded = [url, onComplete](const std::optional<Bytes>& file) {
        onComplete(file ? decodePicture(*file, url) : nullptr);
    };
    loadBinary(url, onLoaded, std::move(onProgress));
}

void LoaderUtil::loadContent(Bytes file, PictureCallback onComplete) {
    platform::EventLoop::instance().post(
        [file = std::move(file), onComplete] { onComplete(decodePicture(file, "a picture")); });
}

} // namespace ruvid::ui
