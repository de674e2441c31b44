#include "engine/controls/ImageLoader.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "platform/network/Loader.hpp"

#include <utility>

namespace ruvid::engine {

namespace {

/// To whoever waits, a damaged picture, or one too long to be taken, is one that did not come.
TexturePtr pictureIn(platform::Response& response) {
    try {
        return response.ok() ? Texture::fromFile(std::move(response.body)) : nullptr;
    } catch (const platform::PictureError&) {
        return nullptr;
    }
}

} // namespace

ImageLoader::ImageLoader() : m_image(add<Image>()) {
    setTouchGroup(true);
}

ImageLoader::~ImageLoader() {
    cancelLoad();
}

void ImageLoader::setSource(ImageSource source) {
    if (source == m_source)
        return;
    m_source = std::move(source);
    invalidate();
    cancelLoad();
    m_committed = false;
    m_loaded = false;
}

void ImageLoader::commit() {
    if (std::exchange(m_committed, true))
        return;
    if (const auto* address = std::get_if<std::string>(&m_source); address && !address->empty()) {
        load(std::string(*address));
        return;
    }
    const auto* texture = std::get_if<TexturePtr>(&m_source);
    m_loaded = texture && *texture;
    showTexture(texture ? *texture : nullptr);
}

void ImageLoader::load(const std::string& address) {
    showTexture(nullptr);
    m_request = platform::Loader::instance().load(
        {.url = address, .largestBody = platform::ScreenPicture::largestFile},
        {this, &ImageLoader::onResponse});
}

void ImageLoader::onResponse(platform::Response& response) {
    m_request = {};
    if (TexturePtr texture = pictureIn(response))
        finishOnGpu(std::move(texture));
    else
        onLoadFailed();
}

void ImageLoader::finishOnGpu(TexturePtr texture) {
    // The frame that first drew it would decode and upload it whole. Its room on the GPU is made in a turn
    // of its own, as its file may have taken this one to measure.
    m_uploading = std::move(texture);
    platform::EventLoop::instance().post({this, [this, arrived = m_uploading.get()] { upload(arrived); }});
}

// The page holds what it calls, so that holds no texture of it.
void ImageLoader::upload(const Texture* arrived) {
    if (m_uploading.get() != arrived)
        return;
    m_uploading->page().uploadAhead({this, [this, arrived] {
                                         if (m_uploading.get() == arrived)
                                             finishLoad(std::exchange(m_uploading, nullptr));
                                     }});
}

void ImageLoader::finishLoad(TexturePtr texture) {
    m_loaded = true;
    showTexture(std::move(texture));
    completed.emit();
}

void ImageLoader::showTexture(TexturePtr texture) {
    m_image.setTexture(std::move(texture));
    m_image.readjustSize();
    invalidate();
}

void ImageLoader::unload() {
    ImageLoader::setSource({});
    commit();
}

void ImageLoader::cancelLoad() {
    m_uploading = nullptr;
    if (auto* loader = SingletonFactory::find<platform::Loader>();
        loader && m_request != platform::RequestId{})
        loader->cancel(std::exchange(m_request, {}));
}

std::optional<Size> ImageLoader::measure() const {
    const auto* given = std::get_if<TexturePtr>(&m_source);
    const TexturePtr& picture = given ? *given : texture();
    return picture ? picture->size() : Size();
}

void ImageLoader::layout() {
    commit();
    if (texture())
        m_image.setSize(layoutSize());
}

} // namespace ruvid::engine
