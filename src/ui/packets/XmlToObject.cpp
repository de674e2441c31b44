/*
 * Turns an XML element into JSON: child elements and attributes become members, and text becomes a
 * value. `convert` and `membersOf` call each other down the tree, and `valueOf` gives plain text
 * its JSON type.
 */
#include "ui/packets/XmlToObject.hpp"

#include "framework/number/NumberText.hpp"
#include "platform/core/Numbers.hpp"

#include <pugixml.hpp>

namespace ruvid::ui {

using nlohmann::json;

namespace {

json valueOf(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    if (text == "null" || text == "undefined")
        return nullptr;
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();

    const auto number = parseNumber(text);
    // Only text that the number would print again becomes a number: "12" does, while "007" stays
    // text, so no leading zeros are lost.
    if (!number || numberToString(*number) != text)
        return text;
    // A number that no 32-bit integer equals, such as 1.5 or 4294967296, stays a double.
    return *number == toInt32(*number) ? json(toInt32(*number)) : json(*number);
}

json membersOf(const pugi::xml_node& element, const std::set<std::string_view>& listNames);

json convert(const pugi::xml_node& element, const std::set<std::string_view>& listNames) {
    json members = membersOf(element, listNames);
    // An element of nothing but text shrinks to its value: `<a>5</a>` gives 5. With an attribute
    // it stays an object, and its "value" stays the string "5".
    const bool onlyText =
        !element.first_attribute() && element.text() && members.contains("value") && !element.child("value");
    return onlyText ? valueOf(element.text().get()) : members;
}

json membersOf(const pugi::xml_node& element, const std::set<std::string_view>& listNames) {
    json members = json::object();
    for (const pugi::xml_node& child : element) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        // Looks from the first child of that name, so each of several namesakes gets the same
        // answer and all land in one array.
        if (listNames.contains(name) || element.child(name).next_sibling(name))
            members[name].push_back(convert(child, listNames));
        else
            members[name] = convert(child, listNames);
    }
    if (members.empty() && element.text())
        members["value"] = element.text().get();
    // Attributes come last, so one replaces a child element of the same name.
    for (const pugi::xml_attribute& attribute : element.attributes())
        members[attribute.name()] = valueOf(attribute.value());
    return members;
}

} // namespace

json XmlToObject(const pugi::xml_node& xml, const std::set<std::string_view>& listNames) {
    if (!xml)
        return nullptr;
    // Not `convert`, which could shrink the root to a bare value with no room for "name". The
    // element's name also replaces an attribute called "name".
    json tree = membersOf(xml, listNames);
    tree["name"] = xml.name();
    return tree;
}

} // namespace ruvid::ui
