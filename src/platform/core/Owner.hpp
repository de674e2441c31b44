#pragma once

#include <concepts>
#include <memory>

namespace ruvid::platform {

/// The base of everything that hands out callbacks: they fall silent when their owner dies.
///
/// An owner may live anywhere. One that is held by `shared_ptr` is also kept alive while a callback of its
/// own runs, so a handler may remove its own object.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    virtual ~Owner() = default;

    /// Expires when this object dies.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const;

protected:
    Owner() = default;

    // Callbacks belong to one object, so a copy starts a life of its own.
    Owner(const Owner&) : enable_shared_from_this() {}
    Owner& operator=(const Owner&) { return *this; }

    /// The second half of construction, run by `make` and `SingletonFactory`. Unlike a constructor it may
    /// call virtual functions and hand out pointers to the object.
    virtual void onCreate() {}

private:
    template <std::derived_from<Owner> T, typename... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    friend class SingletonFactory;

    mutable std::shared_ptr<const void> m_token;
};

/// Constructs a shared object, then lets it finish in `onCreate`.
template <std::derived_from<Owner> T, typename... Args>
[[nodiscard]] std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Owner&>(*object).onCreate();
    return object;
}

/// The pointer that holds an object built by `make`.
template <std::derived_from<Owner> T>
[[nodiscard]] std::shared_ptr<T> shared(T& object) {
    return {object.shared_from_this(), &object};
}

} // namespace ruvid::platform

namespace ruvid {
using platform::make;
using platform::Owner;
using platform::shared;
} // namespace ruvid
