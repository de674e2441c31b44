/*
 * Converts an XML tree recursively: `convert` gathers an element's attributes and children in a
 * map of its own, and `store` then hangs that map in the parent's under the element's name.
 * `getListObject` builds such a tree and reads it through the accessors of `XmlValue`.
 */
#include "ui/files/XML2Object.hpp"

#include <pugixml.hpp>

namespace ruvid::ui {

namespace {

/// Documents come from the network, and must not be able to exhaust the stack.
constexpr int deepestElement = 256;

constexpr const char* textKey = "value";

void store(XmlValue::Map& container, std::string_view name, XmlValue value) {
    const auto [slot, isNew] = container.try_emplace(std::string(name));
    auto& held = slot->second.content;
    if (isNew) {
        held = std::move(value.content);
        return;
    }
    // The second value of a name turns the entry into a list, and later ones are appended.
    // Attributes are entered first, so an attribute "id" and a child "id" give a list that starts
    // with the attribute.
    if (!std::holds_alternative<XmlValue::List>(held))
        held = XmlValue::List{{std::move(held)}};
    std::get<XmlValue::List>(held).push_back(std::move(value));
}

void convert(const pugi::xml_node& node, XmlValue::Map& container, bool localNames, int depth) {
    if (node.type() != pugi::node_element) {
        // Assigned, not stored, so the last text wins: an element holding "x", a child, then "y"
        // ends up with "y".
        container[textKey] = {node.value()};
        return;
    }

    XmlValue::Map fields;
    for (const pugi::xml_attribute& attribute : node.attributes())
        fields[attribute.name()] = {attribute.value()};
    // An element with attributes alone still gets an empty text; an attribute that is itself
    // called "value" is kept.
    if (!fields.empty() && !node.first_child())
        fields.try_emplace(textKey);
    // The root has depth 0. An element at depth 256 keeps its attributes, but its text and
    // children are dropped.
    if (depth < deepestElement)
        for (const pugi::xml_node& child : node)
            convert(child, fields, localNames, depth + 1);

    std::string_view name = node.name();
    // "ns:item" becomes "item". Without a colon, `npos` + 1 wraps to 0 and the name stays whole.
    // Attribute names keep their prefix.
    if (localNames)
        name.remove_prefix(name.find(':') + 1);
    store(container, name, fields.empty() ? XmlValue() : XmlValue{std::move(fields)});
}

} // namespace

const XmlValue* XmlValue::find(std::string_view name) const {
    const auto* map = std::get_if<Map>(&content);
    if (!map)
        return nullptr;
    const auto found = map->find(name);
    return found == map->end() ? nullptr : &found->second;
}

std::string XmlValue::text(std::string_view name) const {
    const XmlValue* value = find(name);
    const auto* text = value ? std::get_if<std::string>(&value->content) : nullptr;
    return text ? *text : "";
}

std::span<const XmlValue> XmlValue::all(std::string_view name) const {
    const XmlValue* value = find(name);
    if (!value)
        return {};
    if (const auto* list = std::get_if<List>(&value->content))
        return *list;
    // A lone value is seen as a span of one. Either span points into this tree and must not
    // outlive it.
    return {value, 1};
}

std::optional<XmlValue> XML2Object::to(const pugi::xml_node& dp, bool ignorenamespace) {
    const auto isElement = [](const pugi::xml_node& node) { return node.type() == pugi::node_element; };
    // In a document, this passes over a declaration or comment that comes before the root.
    const pugi::xml_node root = isElement(dp) ? dp : dp.find_child(isElement);
    if (!root)
        return std::nullopt;
    XmlValue::Map tree;
    convert(root, tree, ignorenamespace, 0);
    return std::optional<XmlValue>(std::in_place, std::move(tree));
}

std::optional<XmlValue::List> XML2Object::getListObject(const pugi::xml_node& xml, std::string_view root,
                                                        std::string_view listname) {
    const auto tree = to(xml);
    const XmlValue* top = tree ? tree->find(root) : nullptr;
    const auto rows = top ? top->all(listname) : std::span<const XmlValue>();
    if (rows.size() < 2)
        return std::nullopt;
    // Copied, because `rows` points into `tree`, which ends with this function.
    return XmlValue::List(rows.begin(), rows.end());
}

} // namespace ruvid::ui
