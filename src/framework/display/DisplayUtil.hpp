#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::framework {

/// Adding and removing display objects that may be absent, or placed already.
class DisplayUtil {
public:
    using Child = std::shared_ptr<DisplayObject>;

    /// The object's extent relative to its position: scaled, unless `inner` is set, and never rotated.
    static Rect getBounds(const DisplayObject& object, bool inner = false);

    /// These two do nothing when `target` has no parent.
    static void addChildAfter(const Child& child, const DisplayObject& target);
    static void addChildBefore(const Child& child, const DisplayObject& target);

    /// Leaves a child that is there already where it is.
    static void addChild(const Child& child, Sprite& target);

    /// Does nothing for an index beyond the number of children.
    static void addChildAt(Sprite* parent, const Child& child, int index);

    static void remove(DisplayObject* target);
    static void removeAllChild(Sprite* parent);
};

} // namespace ruvid::framework

namespace ruvid {
using framework::DisplayUtil;
}
