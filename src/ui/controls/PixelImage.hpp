#pragma once

#include "engine/display/Image.hpp"
#include "platform/graphics/Bitmap.hpp"

namespace ruvid::ui {

/// An image that answers touches only where a mask is opaque. The mask may be much smaller than the picture.
class PixelImage : public Image {
public:
    /// `maskScale`, from 0.01 to 10, brings the mask to the size of the texture.
    PixelImage(TexturePtr texture, Bitmap mask, double maskScale);

    /// A pixel of the mask counts when its alpha, from 0 to 255, is above this.
    int alphaCutoff = 32;

protected:
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

private:
    Bitmap m_mask;
    double m_maskScale;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::PixelImage;
}
