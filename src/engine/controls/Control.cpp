/*
 * Keeps a control's size answerable at any time while its layout is put off. A flag marks the
 * layout as due; on the stage that also puts the control in the queue, and off it the control is
 * queued on arrival.
 */
#include "engine/controls/Control.hpp"

#include "engine/controls/ValidationQueue.hpp"

#include <utility>

namespace ruvid::engine {

Rect Control::localBounds() const {
    if (m_width && m_height)
        return {0, 0, *m_width, *m_height};
    const std::optional<Size> measured = measure();
    const Rect natural = measured ? Rect(*measured) : Sprite::localBounds();
    // With only the width set to 100 and natural bounds of (-5, -5, 40, 20), this gives (0, -5,
    // 100, 20).
    return {m_width ? 0 : natural.x, m_height ? 0 : natural.y, m_width.value_or(natural.width),
            m_height.value_or(natural.height)};
}

void Control::ensureInitialized() {
    if (!std::exchange(m_initialized, true))
        initialize();
}

void Control::invalidate() {
    if (!std::exchange(m_invalid, true) && stage())
        ValidationQueue::instance().add(*this);
}

void Control::validate() {
    ensureInitialized();
    layOutIfInvalid();
}

void Control::layOutIfInvalid() {
    // The flag falls before `layout` runs, so an `invalidate` from inside it counts as a new
    // request.
    if (std::exchange(m_invalid, false))
        layout();
}

void Control::onAddedToStage() {
    if (m_invalid)
        ValidationQueue::instance().add(*this);
    ensureInitialized();
}

void Control::replacePart(std::shared_ptr<DisplayObject>& slot, const std::shared_ptr<DisplayObject>& part,
                          int index) {
    if (slot == part)
        return;
    if (slot)
        removeChild(*slot);
    slot = part;
    if (slot)
        addChildAt(slot, index);
}

} // namespace ruvid::engine
