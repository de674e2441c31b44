/*
 * Hands out a weak pointer to the shared object itself, or else to a token made at the first
 * request.
 */
#include "platform/core/Owner.hpp"

namespace ruvid::platform {

std::weak_ptr<const void> Owner::lifetime() const {
    if (auto self = weak_from_this(); !self.expired())
        return self;
    if (!m_token)
        m_token = std::make_shared<char>();
    return m_token;
}

} // namespace ruvid::platform
