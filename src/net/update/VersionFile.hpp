#pragma once

#include "net/update/VersionArgs.hpp"
#include "ui/resources/ResourcePath.hpp"

#include <stdexcept>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// What the server offers one version of the application, with the paths worked out for this installation.
struct VersionFile {
    /// The most bytes that a version file may hold; a longer one is refused as a damaged one is. It holds
    /// 7,500 updates of one file each, at 140 bytes an update, fifty times the 151 files of the shipped
    /// media. One this long holds the game's thread 16 to 24 ms in the release build, the record's write
    /// included, which waits for the disk: once 90 ms in 35 runs, on a machine busy with other work.
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    struct Update {
        int number = 0;
        std::vector<std::string> paths;
    };

    /// The most paths that a file may offer, and the most bytes that they may come to, its library and its
    /// updates together: a file's root is repeated before each of its files, so that a short file could
    /// otherwise offer paths that take the memory of many. That is a hundred times the 151 files of the
    /// shipped media, at 64 bytes a path, where the longest of theirs is 59. As many paths in as many bytes
    /// hold the game's thread 9 to 13 ms in the release build, the record's write included.
    static constexpr std::size_t mostPaths = 16'384;
    static constexpr std::size_t mostPathBytes = std::size_t{1} << 20;

    /// A file that offers more is refused as a damaged one is.
    class TooLarge : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Throws `TooLarge`.
    [[nodiscard]] static VersionFile read(const pugi::xml_node& root, const VersionArgs& args);

    /// What every path is fetched relative to.
    std::string resourceRoot;
    bool checkMd5 = false;

    /// Whether a file that fails is given up. If not, it ends the run.
    bool skipFailed = false;

    /// Whether the offer holds for this language and platform.
    bool applies = false;

    /// What a build without packaged resources fetches first.
    std::vector<std::string> library;
    std::vector<Update> updates;
};

/// The bound of a digest list, which the resource paths read too.
using ui::largestDigestList;

/// The content of a digest list, given its root.
[[nodiscard]] Digests readDigests(const pugi::xml_node& root);

} // namespace ruvid::net
