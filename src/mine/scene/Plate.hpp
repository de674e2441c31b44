#pragma once

#include "engine/display/SlicedImage.hpp"

namespace ruvid::mine {

/// A dark sign, on which a text can be read whatever lies behind it.
class Plate : public SlicedImage {
public:
    explicit Plate(const Rect& area);
};

} // namespace ruvid::mine
