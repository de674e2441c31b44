#pragma once

#include "engine/controls/scrolling/Scroller.hpp"

namespace ruvid::engine {

/// A scroller for any display objects: add them to its `content`.
class ScrollContainer : public Scroller {
public:
    using Scroller::Scroller;

    [[nodiscard]] Sprite& content() const { return viewPort(); }
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ScrollContainer;
}
