#include "ui/controls/PixelImage.hpp"

#include "platform/core/Numbers.hpp"

namespace ruvid::ui {

PixelImage::PixelImage(TexturePtr texture, Bitmap mask, double maskScale)
    : Image(std::move(texture)), m_mask(std::move(mask)), m_maskScale(std::clamp(maskScale, 0.01, 10.0)) {}

DisplayObject* PixelImage::hitTest(Point point) {
    const Point onMask = point / m_maskScale;
    const bool isOpaque = m_mask.pixel(toInt32(onMask.x), toInt32(onMask.y)).alpha > alphaCutoff;
    return isOpaque ? Image::hitTest(point) : nullptr;
}

} // namespace ruvid::ui
