#pragma once

#include "net/channel/DefaultMessageMapping.hpp"

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// The mapping as the packaged mapping file gives it.
class XmlMessageMapping : public DefaultMessageMapping {
public:
    /// The most bytes that a mapping file may hold; a longer one is refused as a damaged one is. The shipped
    /// file has 22 lines in 1,963 bytes, at most 89 bytes a line: this holds 2,900 such lines, or 640 that
    /// carry every attribute of a mapping's line in 400 bytes. One this long holds the game's thread 4.0 to
    /// 4.4 ms in the release build, and 14 ms where every line names a type that the game does not know and
    /// is logged.
    static constexpr std::size_t largestFile = std::size_t{256} << 10;

    /// Adds the lines of the file, given its root. One that names an unknown type is logged and skipped.
    void config(const pugi::xml_node& root);
};

} // namespace ruvid::net
