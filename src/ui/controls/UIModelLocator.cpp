#include "ui/controls/UIModelLocator.hpp"

#include "framework/events/NResponder.hpp"

namespace ruvid::ui {

void UIModelLocator::addUI(const std::string& name, DisplayObject& object) {
    m_objects.insert_or_assign(name, Entry{&object, object.lifetime()});
    NResponder::dispatch(ON_CHANGE, name);
}

void UIModelLocator::removeUI(const std::string& name) {
    m_objects.erase(name);
}

DisplayObject* UIModelLocator::getUI(std::string_view name) const {
    const auto entry = m_objects.find(name);
    return entry == m_objects.end() || entry->second.lifetime.expired() ? nullptr : entry->second.object;
}

} // namespace ruvid::ui
