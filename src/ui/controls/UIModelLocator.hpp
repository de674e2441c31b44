#pragma once

#include "engine/display/DisplayObject.hpp"
#include "framework/events/Event.hpp"
#include "framework/models/Model.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <map>

namespace ruvid::ui {

/// The display objects that the tutorial can point at, by name. It keeps none of them alive.
class UIModelLocator : public Model, public Singleton<UIModelLocator> {
public:
    /// With the name under which an object has been registered.
    static constexpr Event<const std::string&> ON_CHANGE{"onUIChanged"};

    /// Replaces an earlier object of that name.
    void addUI(const std::string& name, DisplayObject& object);
    void removeUI(const std::string& name);

    /// Null when there is none of that name, or it has died.
    [[nodiscard]] DisplayObject* getUI(std::string_view name) const;

private:
    struct Entry {
        DisplayObject* object;
        std::weak_ptr<const void> lifetime;
    };

    std::map<std::string, Entry, std::less<>> m_objects;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::UIModelLocator;
}
