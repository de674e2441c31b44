/*
 * Keeps the state of a callback that needs no signature: copying, moving, tying to an owner and
 * comparing. The plain m_owner pointer identifies the owner, while m_lifetime tells whether it
 * still lives. Copies share one closure through m_closure.
 */
#include "platform/core/Callback.hpp"

#include <utility>

namespace ruvid::platform::detail {

CallbackTarget::CallbackTarget() = default;
CallbackTarget::CallbackTarget(const CallbackTarget&) = default;
CallbackTarget& CallbackTarget::operator=(const CallbackTarget&) = default;
CallbackTarget::~CallbackTarget() = default;

CallbackTarget::CallbackTarget(CallbackTarget&& other) noexcept {
    *this = std::move(other);
}

CallbackTarget& CallbackTarget::operator=(CallbackTarget&& other) noexcept {
    // A defaulted move would leave the plain pointers in the source, which would then have a thunk
    // but no closure to call. Clearing them makes it an empty callback.
    m_thunk = std::exchange(other.m_thunk, nullptr);
    m_owner = std::exchange(other.m_owner, nullptr);
    m_address = std::exchange(other.m_address, {});
    m_lifetime = std::move(other.m_lifetime);
    m_closure = std::move(other.m_closure);
    return *this;
}

void CallbackTarget::belongTo(const Owner& owner) {
    m_owner = &owner;
    m_lifetime = owner.lifetime();
}

std::shared_ptr<const Owner> CallbackTarget::sharedOwner() const {
    return m_owner ? m_owner->weak_from_this().lock() : nullptr;
}

bool CallbackTarget::operator==(const CallbackTarget& other) const {
    // A new object may stand at a dead owner's address, and must not pass for it.
    return m_owner == other.m_owner && m_address == other.m_address && m_closure == other.m_closure &&
           m_lifetime.expired() == other.m_lifetime.expired();
}

} // namespace ruvid::platform::detail
