/*
 * Parses, prints and copies XML through pugixml, giving each parsed or copied document a shared
 * owner.
 */
#include "ui/files/Xml.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace ruvid::ui {

XmlPtr parseXml(ByteView bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    // `load_buffer` parses a copy, so the caller's bytes need not outlive the call.
    return document->load_buffer(bytes.data(), bytes.size()) ? document : nullptr;
}

std::string xmlText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(text).str();
}

XmlPtr copyXml(const pugi::xml_node& element) {
    auto document = std::make_shared<pugi::xml_document>();
    // Nodes belong to their document; the copy survives the source.
    document->append_copy(element);
    return document;
}

} // namespace ruvid::ui
