/*
 * Listens for objects added to the stage and runs at most one initializer on each control below
 * the root. The mark for this sits in the control, so it counts for other watchers too.
 */
#include "engine/controls/StyleWatcher.hpp"

#include "engine/Display.hpp"
#include "engine/display/Stage.hpp"

#include <utility>

namespace ruvid::engine {

StyleWatcher::StyleWatcher(Sprite& root) : m_root(shared(root)) {
    Display::instance().stage().objectAdded.connect({this, &StyleWatcher::onObjectAdded});
}

void StyleWatcher::initializeObject(Control& control) {
    // Marked even if no initializer is found, so a control is not looked up twice.
    if (std::exchange(control.m_styled, true))
        return;
    for (std::size_t i = 0; i < control.styleNames().size(); ++i)
        if (applyStyle(control, control.styleNames()[i]))
            return;
    applyStyle(control, {});
}

void StyleWatcher::onObjectAdded(DisplayObject& object) {
    auto* control = dynamic_cast<Control*>(&object);
    if (!control || control->m_styled)
        return;
    if (const auto root = m_root.lock(); root && root->contains(object))
        initializeObject(*control);
}

bool StyleWatcher::applyStyle(Control& control, const std::string& styleName) const {
    // `typeid` gives the object's actual class, so a style for `Button` does not reach a
    // `CheckBox`.
    const auto entry = m_initializers.find({typeid(control), styleName});
    if (entry == m_initializers.end())
        return false;
    entry->second(control);
    return true;
}

} // namespace ruvid::engine
