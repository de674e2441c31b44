#pragma once

#include "net/channel/DefaultMessageMapping.hpp"

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// The mapping as the packaged mapping file gives it.
class XmlMessageMapping : public DefaultMessageMapping {
public:
    /// Adds the lines of the file, given its root. One that names an unknown type is logged and skipped.
    void config(const pugi::xml_node& root);
};

} // namespace ruvid::net
