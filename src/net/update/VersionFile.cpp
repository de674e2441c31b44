/*
 * Reads a version file and a digest list from parsed XML into plain values. `VersionFile::read`
 * takes the settings, then the paths of the library and of the updates, with language, quality and
 * platform filled into the folder names. A missing element or attribute reads as empty and is no
 * error, while too many paths throw `TooLarge`.
 */
#include "net/update/VersionFile.hpp"

#include "framework/text/StringUtil.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ruvid::net {

namespace {

std::string_view attribute(const pugi::xml_node& element, const char* name) {
    return element.attribute(name).value();
}

/// A search for a piece of text, not for an entry: "andriod2" also names "andriod".
bool mentions(std::string_view list, std::string_view name) {
    // An empty list names nothing, so a version file without `langs` or `platforms` does not
    // apply.
    return !list.empty() && list.find(name) != std::string_view::npos;
}

/// The paths that a file has offered so far, held to what one may offer.
class Offered {
public:
    void add(const std::string& path) {
        m_bytes += path.size();
        if (++m_paths > VersionFile::mostPaths || m_bytes > VersionFile::mostPathBytes)
            throw VersionFile::TooLarge(fmt::format("It offers more than {} paths or {} bytes of them",
                                                    VersionFile::mostPaths, VersionFile::mostPathBytes));
    }

private:
    std::size_t m_paths = 0;
    std::size_t m_bytes = 0;
};

std::vector<std::string> readPaths(const pugi::xml_node& parent, const VersionArgs& args, Offered& offered) {
    const StringUtil::Dictionary places{
        {"lang", args.lang}, {"quality", args.quality}, {"platform", args.platform}};
    std::vector<std::string> paths;
    for (const pugi::xml_node group : parent.children("paths")) {
        const std::string folder = StringUtil::substitute(attribute(group, "root"), places);
        for (const std::string_view file : StringUtil::split(attribute(group, "files"), ',')) {
            if (file.empty())
                continue;
            // Joined as they are, so the root brings its own slash: "ui/" with "a.png,,b.png"
            // gives "ui/a.png" and "ui/b.png".
            paths.push_back(folder + std::string(file));
            // Counted with its folder, since a long root repeated for many short names can turn a
            // small file into a large list.
            offered.add(paths.back());
        }
    }
    return paths;
}

} // namespace

VersionFile VersionFile::read(const pugi::xml_node& root, const VersionArgs& args) {
    // One count for the library and the updates together, so the limits hold for the file as a
    // whole.
    Offered offered;
    VersionFile file{
        .resourceRoot = std::string(attribute(root, "resourceRoot")),
        .checkMd5 = attribute(root, "checkMd5") == "1",
        .skipFailed = parseInt(attribute(root, "skipFailed")) == 1,
        .applies = mentions(attribute(root, "langs"), args.lang) &&
                   mentions(attribute(root, "platforms"), args.platform),
        .library = readPaths(root.child("Library"), args, offered),
    };
    for (const pugi::xml_node update : root.child("Updates").children("update"))
        file.updates.push_back({parseInt(attribute(update, "vnumber")), readPaths(update, args, offered)});
    return file;
}

Digests readDigests(const pugi::xml_node& root) {
    Digests digests;
    // A url listed twice keeps its last digest. Without `md5` the digest is empty, which stands
    // for not known.
    for (const pugi::xml_node entry : root.children("path"))
        digests[std::string(attribute(entry, "url"))] = attribute(entry, "md5");
    return digests;
}

} // namespace ruvid::net
