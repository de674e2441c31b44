#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::ui {

/// A set of named constants whose texts stand in the language file, in a group of its name.
template <typename Value>
struct Enumeration {
    std::string_view name;
    std::vector<std::pair<std::string_view, Value>> constants;
};

/// The texts of the loaded language file, by keys such as "system.quitGame.@text": group, item and attribute.
class LocaleManager : public Singleton<LocaleManager> {
public:
    /// Replaces all texts by those of a language file, given its root element.
    static void setLang(const pugi::xml_node& root);

    /// A missing text is empty or, with `force`, a `std::out_of_range`.
    static std::string getString(std::string_view key, bool force = false);

    /// The text of the last constant that has `value`.
    template <typename Value>
    static std::string getEmumString(const Enumeration<Value>& emum, const std::type_identity_t<Value>& value,
                                     std::string_view props = ".@text", bool force = true) {
        std::string_view constant;
        for (const auto& [name, candidate] : emum.constants)
            if (candidate == value)
                constant = name;
        return getString(std::string(emum.name).append(".").append(constant).append(props), force);
    }

    /// With the key of a text that was asked for, and that the loaded file lacks.
    Signal<std::string_view> textMissed;

private:
    void onCreate() override;

    std::optional<std::map<std::string, std::string, std::less<>>> m_texts;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LocaleManager;
}
