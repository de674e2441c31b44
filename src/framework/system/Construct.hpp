#pragma once

#include "platform/core/Owner.hpp"

namespace ruvid::framework {

/// A new shared object of any class. One that is an `Owner` has also been through its `onCreate`.
template <typename T, typename... Args>
[[nodiscard]] std::shared_ptr<T> Construct(Args&&... args) {
    if constexpr (std::derived_from<T, Owner>)
        return make<T>(std::forward<Args>(args)...);
    else
        return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace ruvid::framework
