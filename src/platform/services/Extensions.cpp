/*
 * Keeps extensions by id and shares their ownership with callers. Adding under an id already taken
 * replaces the extension, while whoever opened the old one keeps it.
 */
#include "platform/services/Extensions.hpp"

namespace ruvid::platform {

void Extensions::add(std::string id, std::shared_ptr<Extension> extension) {
    m_extensions.insert_or_assign(std::move(id), std::move(extension));
}

std::shared_ptr<Extension> Extensions::open(std::string_view id) const {
    const auto found = m_extensions.find(id);
    return found == m_extensions.end() ? nullptr : found->second;
}

} // namespace ruvid::platform
