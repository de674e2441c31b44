#pragma once

#include "platform/core/Callback.hpp"
#include "platform/graphics/Geometry.hpp"

#include <optional>

namespace ruvid::engine {
class DisplayObject;
}

namespace ruvid::ui {

/// The nine places in an area, row by row.
enum class Align {
    TOP_LEFT = 1,
    TOP_CENTER,
    TOP_RIGHT,
    CENTER_LEFT,
    CENTER,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

/// How the `ResizeManager` keeps one object placed.
struct ResizeObject {
    Align align = Align::TOP_LEFT;

    /// In the units of the object's parent.
    Point offset;

    /// The object whose bounds are the area to align in; the whole stage when there is none.
    std::weak_ptr<engine::DisplayObject> relativeSpace;

    /// Called after each placement.
    Callback<> callBack;

    /// Whether this replaces an earlier record for the same object, which otherwise holds.
    bool override = false;
};

/// Something that is aligned by a design area of its own rather than by its bounds.
class IViewPort {
public:
    virtual ~IViewPort() = default;

    [[nodiscard]] virtual const std::optional<Rect>& viewPort() const = 0;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::Align;
}
