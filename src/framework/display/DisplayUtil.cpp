/*
 * Measures display objects and edits child lists, where absent objects and out-of-range positions
 * lead to no change; the sibling inserts go through addChildAt, which holds those checks.
 */
#include "framework/display/DisplayUtil.hpp"

namespace ruvid::framework {

Rect DisplayUtil::getBounds(const DisplayObject& object, bool inner) {
    const Rect own = object.localBounds().translated(object.pivot() * -1);
    if (inner)
        return own;
    // Local bounds of 0, 0, 20, 10 with the pivot at 10, 5 have become -10, -5, 20, 10 here; a
    // scale of 2 makes them -20, -10, 40, 20.
    return {own.x * object.scaleX(), own.y * object.scaleY(), own.width * object.scaleX(),
            own.height * object.scaleY()};
}

void DisplayUtil::addChildAfter(const Child& child, const DisplayObject& target) {
    if (Sprite* parent = target.parent())
        addChildAt(parent, child, parent->childIndex(target).value() + 1);
}

void DisplayUtil::addChildBefore(const Child& child, const DisplayObject& target) {
    if (Sprite* parent = target.parent())
        addChildAt(parent, child, parent->childIndex(target).value());
}

void DisplayUtil::addChild(const Child& child, Sprite& target) {
    if (child && child->parent() != &target)
        target.addChild(child);
}

void DisplayUtil::addChildAt(Sprite* parent, const Child& child, int index) {
    // An index equal to numChildren() is allowed and means behind the last child.
    if (parent && child && index >= 0 && index <= parent->numChildren())
        parent->addChildAt(child, index);
}

void DisplayUtil::remove(DisplayObject* target) {
    if (target)
        target->removeFromParent();
}

void DisplayUtil::removeAllChild(Sprite* parent) {
    if (parent)
        parent->removeChildren();
}

} // namespace ruvid::framework
