#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace ruvid::ui {

/// An element as a JSON tree, with its element name under "name"; null for no element.
///
/// Attributes and children become members. Children that share a name become a list, and so does a single one
/// whose name is in `listNames`. A text becomes a flag or a number only where nothing is lost: "007" stays a
/// text.
[[nodiscard]] nlohmann::json XmlToObject(const pugi::xml_node& xml,
                                         const std::set<std::string_view>& listNames = {});

} // namespace ruvid::ui
