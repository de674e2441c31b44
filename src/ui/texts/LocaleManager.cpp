/*
 * Flattens the language file into one map of keys and serves texts from it. Creating the singleton
 * also makes it the source that `StringUtils` asks, without `force`, so a missing text there comes
 * back empty.
 */
#include "ui/texts/LocaleManager.hpp"

#include "framework/text/StringUtils.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace ruvid::ui {

void LocaleManager::onCreate() {
    StringUtils::setTextSource([](std::string_view key) { return getString(key); });
}

void LocaleManager::setLang(const pugi::xml_node& root) {
    // Starts from an empty map, so no text of the former language survives. If a key occurs twice,
    // the later one wins.
    auto& texts = instance().m_texts.emplace();
    const auto addAttributes = [&](const pugi::xml_node& element, std::string_view path) {
        for (const pugi::xml_attribute& attribute : element.attributes())
            texts[fmt::format("{}.@{}", path, attribute.name())] = attribute.value();
    };
    for (const pugi::xml_node& group : root) {
        addAttributes(group, group.name());
        for (const pugi::xml_node& item : group)
            addAttributes(item, fmt::format("{}.{}", group.name(), item.name()));
    }
}

std::string LocaleManager::getString(std::string_view key, bool force) {
    const auto& texts = instance().m_texts;
    if (texts)
        if (const auto text = texts->find(key); text != texts->end())
            return text->second;
    if (force)
        throw std::out_of_range(texts ? fmt::format("unknow locale definition for key:: {}", key)
                                      : "Locale hasn't been initialized!");
    // Before the first load every key would be missing, so nothing is reported until then.
    if (texts)
        instance().textMissed.emit(key);
    return {};
}

} // namespace ruvid::ui
