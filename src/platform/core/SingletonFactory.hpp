#pragma once

#include "platform/core/Owner.hpp"

#include <utility>

namespace ruvid::platform {

/// Holds all process-wide state: one instance a class, made on first use.
///
/// `clear` destroys the instances in reverse order, after which the game can start again as in a new process.
/// A destructor that needs another singleton asks with `find`, since that one may be gone already.
class SingletonFactory {
public:
    template <typename T>
    static T& get() {
        if (!instance<T>) [[unlikely]]
            install(std::unique_ptr<T>(new T));
        return *instance<T>;
    }

    /// The instance of an interface: the one that was installed, or else a new `Default`.
    template <typename T, std::derived_from<T> Default>
    static T& get() {
        return instance<T> ? *instance<T> : install<T>(std::make_unique<Default>());
    }

    /// The instance, if it exists.
    template <typename T>
    [[nodiscard]] static T* find() {
        return instance<T>;
    }

    /// Makes `object` the instance of `T`: for a class that takes arguments, or an interface whose
    /// implementation is chosen at the start. Throws when `T` has its instance already.
    template <typename T>
    static T& install(std::unique_ptr<T> object) {
        enter(instance<T> != nullptr, [] { delete std::exchange(instance<T>, nullptr); });
        instance<T> = object.release();
        if constexpr (std::derived_from<T, Owner>)
            static_cast<Owner*>(instance<T>)->onCreate();
        return *instance<T>;
    }

    static void clear();

private:
    static void enter(bool exists, void (*destroy)());

    template <typename T>
    static inline T* instance = nullptr;
};

/// Gives a class its `instance()`, and makes it an owner of callbacks.
template <typename T>
class Singleton : public Owner {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() { return SingletonFactory::get<T>(); }

protected:
    Singleton() = default;
};

} // namespace ruvid::platform

namespace ruvid {
using platform::Singleton;
using platform::SingletonFactory;
} // namespace ruvid
