#pragma once

#include "net/update/VersionArgs.hpp"

#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::net {

/// What the server offers one version of the application, with the paths worked out for this installation.
struct VersionFile {
    struct Update {
        int number = 0;
        std::vector<std::string> paths;
    };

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

/// The content of a digest list, given its root.
[[nodiscard]] Digests readDigests(const pugi::xml_node& root);

} // namespace ruvid::net
