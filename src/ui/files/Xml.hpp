#pragma once

#include "platform/core/Bytes.hpp"

#include <memory>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace ruvid::ui {

/// Documents are shared, and null stands for none.
using XmlPtr = std::shared_ptr<pugi::xml_document>;

/// Null unless the bytes are a well-formed document. A byte-order mark says what encoding they are in.
[[nodiscard]] XmlPtr parseXml(ByteView bytes);

/// A document or an element as UTF-8 text.
[[nodiscard]] std::string xmlText(const pugi::xml_node& node);

/// A document of its own whose root is a copy of `element`.
[[nodiscard]] XmlPtr copyXml(const pugi::xml_node& element);

} // namespace ruvid::ui
