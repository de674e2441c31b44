#pragma once

#include "framework/system/Construct.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <vector>

namespace ruvid::framework {

/// Keeps idle objects for reuse, each class by itself.
class ObjectPool {
public:
    /// The object that was handed back last, as it was then; or else a new one, made with `args`.
    template <typename T, typename... Args>
    static std::shared_ptr<T> getObject(Args&&... args) {
        auto& idle = SingletonFactory::get<Idle<T>>().objects;
        if (idle.empty())
            return Construct<T>(std::forward<Args>(args)...);
        auto object = std::move(idle.back());
        idle.pop_back();
        return object;
    }

    /// Takes back an object that its user has reset.
    template <typename T>
    static void disposeObject(std::shared_ptr<T> object) {
        SingletonFactory::get<Idle<T>>().objects.push_back(std::move(object));
    }

private:
    template <typename T>
    struct Idle {
        std::vector<std::shared_ptr<T>> objects;
    };
};

} // namespace ruvid::framework

namespace ruvid {
using framework::ObjectPool;
}
