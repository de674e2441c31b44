#pragma once

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::framework {

/// The base of the classes that fill a registry at the start: of screens, windows, sounds or messages.
class Controller : public Owner {
public:
    /// Has the controller fill its registry, once however often it is asked.
    template <std::derived_from<Controller> T>
    static void initialize() {
        SingletonFactory::get<T>();
    }

protected:
    virtual void initController() = 0;

private:
    void onCreate() final { initController(); }
};

} // namespace ruvid::framework

namespace ruvid {
using framework::Controller;
}
