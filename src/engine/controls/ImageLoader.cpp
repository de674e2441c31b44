#include "engine/controls/ImageLoader.hpp"

#include "platform/graphics/Bitmap.hpp"
#include "platform/network/Loader.hpp"

#include <utility>

namespace ruvid::engine {

ImageLoader::ImageLoader() : m_image(add<Image>()) {
    setTouchGroup(true);
}

ImageLoader::~ImageLoader() {
    cancelLoad();
}

void ImageLoader::setSource(ImageSource source) {
    if (!change(m_source, source))
        return;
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
    m_request = platform::Loader::instance().load({.url = address}, {this, &ImageLoader::onResponse});
}

void ImageLoader::onResponse(platform::Response& response) {
    m_request = {};
    TexturePtr texture;
    try {
        if (response.ok())
            texture = Texture::fromFile(response.body);
    } catch (const platform::PictureError&) {
        // To whoever waits, a damaged picture is one that did not come.
    }
    if (texture)
        finishLoad(std::move(texture));
    else
        onLoadFailed();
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
