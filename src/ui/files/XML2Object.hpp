#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::ui {

/// A node of the tree that `XML2Object` builds: a text, a map by name, or the list of the elements that share
/// a name.
struct XmlValue {
    using Map = std::map<std::string, XmlValue, std::less<>>;
    using List = std::vector<XmlValue>;

    /// The attribute or child of that name; null when there is none.
    [[nodiscard]] const XmlValue* find(std::string_view name) const;

    /// The attribute of that name, or "value" for the element's own text; empty when there is none.
    [[nodiscard]] std::string text(std::string_view name) const;

    /// The children of that name, whether there are none, one or several.
    [[nodiscard]] std::span<const XmlValue> all(std::string_view name) const;

    std::variant<std::string, Map, List> content;
};

/// Turns an XML document into a tree of maps, texts and lists.
///
/// An element becomes a map of its attributes and children, with its text under "value"; one with neither
/// becomes the empty text. Children that share a name become a list, but a single one never does.
class XML2Object {
public:
    /// Takes a document or its root, and gives a map whose one key is the root's name. None without a root.
    [[nodiscard]] static std::optional<XmlValue> to(const pugi::xml_node& dp, bool ignorenamespace = false);

    /// The `listname` children of the root, if that is called `root` and has at least two of them.
    [[nodiscard]] static std::optional<XmlValue::List>
    getListObject(const pugi::xml_node& xml, std::string_view root, std::string_view listname);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::XML2Object;
using ui::XmlValue;
} // namespace ruvid
