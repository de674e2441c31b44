/*
 * Works out a row's size and which object inside it gets a touch.
 */
#include "engine/controls/lists/ListRow.hpp"

namespace ruvid::engine {

std::optional<Size> ListRow::measure() const {
    if (skin(Skin::Default))
        return Button::measure();
    // Right and bottom count from the row's origin: a child at x 10 that is 50 wide makes the row
    // 60 wide.
    const Rect content = Sprite::localBounds();
    return Size(content.right(), content.bottom());
}

DisplayObject* ListRow::hitTest(Point point) {
    DisplayObject* const touched = Sprite::hitTest(point);
    // A button or an object with listeners, anywhere between the touched child and the row, keeps
    // the touch; otherwise the row answers as a button.
    for (DisplayObject* object = touched; object && object != this; object = object->parent())
        if (dynamic_cast<Button*>(object) || !object->touched.empty() || !object->tapped.empty())
            return touched;
    return Button::hitTest(point);
}

} // namespace ruvid::engine
