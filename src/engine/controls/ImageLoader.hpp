#pragma once

#include "engine/controls/Control.hpp"
#include "engine/display/Image.hpp"
#include "platform/network/Request.hpp"

#include <variant>

namespace ruvid::engine {

/// Nothing, the address of a picture, or a texture.
using ImageSource = std::variant<std::monostate, std::string, TexturePtr>;

/// Shows a texture or the picture at an address, stretched to its size. Without a size it takes the
/// picture's.
///
/// Loading starts at the next layout, so several sources set in a row cost one load. A picture from an
/// address is decoded and uploaded beside the loop, and shows once it is whole on the GPU.
class ImageLoader : public Control {
public:
    ImageLoader();
    ~ImageLoader() override;

    [[nodiscard]] const ImageSource& source() const { return m_source; }
    virtual void setSource(ImageSource source);

    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] const TexturePtr& texture() const { return m_image.texture(); }

    void setColor(Color tint) { m_image.setColor(tint); }

    /// The picture of an address has arrived, or could not be had.
    Signal<> completed;
    Signal<> failed;

protected:
    /// Starts loading the source, unless that was done.
    void commit();

    /// Fetches the picture at `address`, and ends with `finishLoad` or `onLoadFailed`.
    virtual void load(const std::string& address);
    void finishLoad(TexturePtr texture);
    /// Finishes once `texture` is whole on the GPU, which is done beside the loop and a share a turn.
    void finishOnGpu(TexturePtr texture);
    virtual void onLoadFailed() { failed.emit(); }

    virtual void showTexture(TexturePtr texture);

    /// Forgets the source at once, with its picture and its load.
    void unload();

    [[nodiscard]] std::optional<Size> measure() const override;
    void layout() override;

private:
    void onResponse(platform::Response& response);
    /// Sends the picture that has `arrived` to the GPU, unless another has taken its place.
    void upload(const Texture* arrived);
    void cancelLoad();

    Image& m_image;
    ImageSource m_source;
    platform::RequestId m_request{};
    /// The picture that has arrived, on its way to the GPU.
    TexturePtr m_uploading;
    bool m_committed = true;
    bool m_loaded = false;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ImageSource;
}
