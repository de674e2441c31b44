#pragma once

#include "engine/controls/Control.hpp"

#include <map>
#include <typeindex>

namespace ruvid::engine {

/// Gives each control that reaches the stage below a root its look, once: by the initializer for its exact
/// class and one of its style names, else by the one for its class alone, else not at all.
class StyleWatcher : public Owner {
public:
    explicit StyleWatcher(Sprite& root);

    /// Replaces an earlier initializer for the same class and name.
    template <std::derived_from<Control> T>
    void setStyle(Callback<void(T&)> initializer, std::string_view styleName = {}) {
        m_initializers[{typeid(T), std::string(styleName)}] = [initializer](Control& control) {
            initializer(static_cast<T&>(control));
        };
    }

    /// Styles a control now, wherever it is, unless that was done before.
    void initializeObject(Control& control);

private:
    void onObjectAdded(DisplayObject& object);
    bool applyStyle(Control& control, const std::string& styleName) const;

    std::weak_ptr<Sprite> m_root;
    std::map<std::pair<std::type_index, std::string>, Callback<void(Control&)>> m_initializers;
};

} // namespace ruvid::engine
