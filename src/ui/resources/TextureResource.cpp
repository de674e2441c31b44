/*
 * Builds images and clips from the group's own textures, and enters the group in the
 * `ResourceManager` registry under its name. A texture that is not found is logged, and the caller
 * still gets an object.
 */
#include "ui/resources/TextureResource.hpp"

#include "framework/log/Log.hpp"
#include "ui/resources/ResourceManager.hpp"

namespace ruvid::ui {

TextureResource::TextureResource(ResourceName assetsID) : m_name(std::move(assetsID)) {
    verbose = true;
}

// Registration needs a shared pointer to this group, which cannot be had in the constructor,
// before an owner exists.
void TextureResource::onCreate() {
    ResourceManager::addTextureResource(m_name, shared(*this));
}

std::shared_ptr<Image> TextureResource::createImage(std::string_view textureName, double xpos, double ypos,
                                                    std::optional<double> width,
                                                    std::optional<double> height) const {
    auto image = make<Image>(getTexture(textureName));
    if (!image->texture())
        Log::fatal(this, "createImage not found resource :  ", textureName);
    // The image is set up even without a texture, so callers need not expect null. A size that is
    // not given is left untouched.
    image->setPosition({xpos, ypos});
    if (width)
        image->setWidth(*width);
    if (height)
        image->setHeight(*height);
    return image;
}

std::shared_ptr<MovieClip> TextureResource::createMovieClip(std::string_view textureName, double frameRate,
                                                            double xpos, double ypos) const {
    auto frames = getTextures(textureName);
    if (frames.empty())
        Log::fatal(this, "createMovieClip not found resource :  ", textureName);
    // An empty list of frames is passed on as well, after the log entry.
    return ResourceManager::createMovieClip(std::move(frames), frameRate, xpos, ypos);
}

void TextureResource::log(std::string_view message) const {
    Log::log(this, message);
}

} // namespace ruvid::ui
