#pragma once

#include "platform/graphics/Bitmap.hpp"

#include <memory>
#include <string>

namespace ruvid::platform {
class Gpu;
class GpuTexture;
} // namespace ruvid::platform

namespace ruvid::engine {

/// One whole picture as the GPU holds it; textures are regions of a page.
///
/// A page keeps its source, and goes to the GPU when it is first drawn. So it comes back by itself after
/// `unload` or the loss of the graphics context, and a game that draws nothing decodes nothing.
class TexturePage {
public:
    /// From a picture file. Throws `platform::PictureError`.
    explicit TexturePage(ByteView file, std::string id = {});

    /// From pixels, which may be changed later.
    explicit TexturePage(Bitmap bitmap, std::string id = {});

    ~TexturePage();

    /// Names the picture in messages: its address, as a rule.
    [[nodiscard]] const std::string& id() const { return m_id; }
    void setId(std::string id) { m_id = std::move(id); }

    [[nodiscard]] Size size() const { return m_size; }

    /// The pixels of a page made from a bitmap, for changing those in `area`. Its size must stay.
    [[nodiscard]] Bitmap& edit(const Rect& area);

    /// A copy of the pixels.
    [[nodiscard]] Bitmap decode() const;

    /// Gives the GPU memory back.
    void unload();

    /// Goes to the GPU now, if there is one, rather than in the frame that first needs it.
    void reload();

    [[nodiscard]] bool isOnGpu() const;

    /// For the renderer: the page on `gpu`, up to date.
    platform::GpuTexture& upload(platform::Gpu& gpu);

private:
    std::string m_id;
    Size m_size;
    Bytes m_file;
    Bitmap m_bitmap;
    Rect m_changed;
    std::unique_ptr<platform::GpuTexture> m_gpuTexture;
};

} // namespace ruvid::engine
