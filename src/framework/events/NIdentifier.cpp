/*
 * Hands out numbers through map slots that start at 0, meaning not numbered yet; expired objects
 * are swept at each object lookup and share one number.
 */
#include "framework/events/NIdentifier.hpp"

namespace ruvid::framework {

std::uint32_t NIdentifier::from(std::string_view text) {
    NIdentifier& self = instance();
    return self.numbered(self.m_texts[std::string(text)]);
}

std::uint32_t NIdentifier::from(const std::weak_ptr<const void>& object) {
    NIdentifier& self = instance();
    std::erase_if(self.m_objects, [](const auto& entry) { return entry.first.expired(); });
    return self.numbered(object.expired() ? self.m_none : self.m_objects[object]);
}

} // namespace ruvid::framework
