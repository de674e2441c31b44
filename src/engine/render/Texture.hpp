#pragma once

#include "engine/render/TexturePage.hpp"

#include <optional>

namespace ruvid::engine {

class Texture;

/// Textures are shared, and null stands for none.
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw: a region of a page, which lives as long as any of its textures.
class Texture {
public:
    /// From a PNG, JPEG, GIF or compressed texture file. Throws `platform::PictureError`.
    [[nodiscard]] static TexturePtr fromFile(ByteView file, std::string id = {}, double scale = 1);
    /// The same, keeping the file itself rather than a copy.
    [[nodiscard]] static TexturePtr fromFile(Bytes&& file, std::string id = {}, double scale = 1);
    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, std::string id = {});

    /// A `region` of `parent`, which must not be trimmed itself. Where transparent margins were trimmed off
    /// the region, `frame` is the whole picture, measured from the region's corner: x and y are 0 or less.
    [[nodiscard]] static TexturePtr fromRegion(const Texture& parent, const Rect& region,
                                               std::optional<Rect> frame = {}, std::string id = {});

    Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& frame, std::string id,
            double scale = 1);

    /// The address of a single picture, or the name of an atlas region.
    [[nodiscard]] const std::string& id() const { return m_id; }
    void setId(std::string id) { m_id = std::move(id); }

    /// With the trimmed margins.
    [[nodiscard]] Size size() const { return {width(), height()}; }
    [[nodiscard]] double width() const { return m_frame.width / m_scale; }
    [[nodiscard]] double height() const { return m_frame.height / m_scale; }

    /// Pixels to one unit of the size: below 1 for a picture stored at a lower resolution, and its regions.
    [[nodiscard]] double scale() const { return m_scale; }

    [[nodiscard]] TexturePage& page() const { return *m_page; }

    /// Where the stored pixels lie on the page.
    [[nodiscard]] const Rect& region() const { return m_region; }

    /// Where the stored pixels lie in the picture.
    [[nodiscard]] Rect content() const {
        return {-m_frame.x / m_scale, -m_frame.y / m_scale, m_region.width / m_scale,
                m_region.height / m_scale};
    }

private:
    std::shared_ptr<TexturePage> m_page;
    Rect m_region;
    Rect m_frame;
    std::string m_id;
    double m_scale;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Texture;
using engine::TexturePtr;
} // namespace ruvid
