/*
 * Builds the XML lists and files that a client downloads to find its server and its resource
 * updates. Requests come in through find, which either has a document generated on the spot or
 * looks the path up among the updates. The updates are kept in order, oldest first, and their
 * number serves as the resource version. The version file, the digest list and the files
 * themselves all draw on that one sequence, so they agree with each other.
 */
#include "standin/Catalogue.hpp"

#include "platform/data/Crypto.hpp"

#include <pugixml.hpp>

#include <ranges>
#include <sstream>

namespace standin {

namespace {

using Attributes = std::map<std::string, std::string>;

void setAttributes(pugi::xml_node node, const Attributes& attributes) {
    for (const auto& [name, value] : attributes) {
        // Removing the old attribute first means that a second call replaces the value instead of
        // adding the same name twice.
        node.remove_attribute(name.c_str());
        node.append_attribute(name.c_str()) = value.c_str();
    }
}

pugi::xml_node append(pugi::xml_node parent, const char* name, const Attributes& attributes = {}) {
    const pugi::xml_node node = parent.append_child(name);
    setAttributes(node, attributes);
    return node;
}

std::string textOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

Catalogue::Catalogue(std::filesystem::path packagedList, std::string baseUrl, int gatewayPort)
    : m_packagedList(std::move(packagedList)), m_baseUrl(std::move(baseUrl)), m_gatewayPort(gatewayPort) {}

std::optional<std::string> Catalogue::find(std::string_view path) const {
    if (path == paths::serverList)
        return serverList();
    if (path == paths::server + "/media/config.xml")
        return serverConfiguration();
    // Without updates nothing under the resource path exists, not even the version file or the
    // digest list.
    if (m_updates.empty() || !path.starts_with(paths::resources))
        return std::nullopt;

    // From here on the path is relative to the resource root, as are the keys of the update files.
    path.remove_prefix(paths::resources.size());
    if (path.starts_with("version/"))
        return versionFile();
    // The slash is part of the match, so the list is found in a folder but not at the root itself.
    if (path.ends_with("/Md5List.xml"))
        return digestList();
    const Files files = newestFiles();
    const auto file = files.find(std::string(path));
    // The content is copied into the result, because the merged map ends with this call.
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::string Catalogue::serverList() const {
    pugi::xml_document document;
    // Read anew for each request, so the changes below stay in memory and do not pile up.
    document.load_file(m_packagedList.c_str());
    const pugi::xml_node service = document.child("service");

    const pugi::xml_node global = service.child("global");
    // The version equals the number of updates and so the highest vnumber in the version file:
    // three updates give "3", none gives "0".
    setAttributes(global, {{"resourceUrl", m_baseUrl + paths::resources},
                           {"resourceVersion", std::to_string(m_updates.size())},
                           {"platformDomain", m_baseUrl + paths::accounts},
                           {"gameID", "1"},
                           {"userNameRegex", "^[A-Za-z0-9_]{4,20}$"},
                           {"userNameInfo", "A name has 4 to 20 letters or digits."}});
    append(append(global, "f"), "default").text() = "standin";
    // Applied after the defaults, so a value of the same name wins over them. The app node gets
    // the same values.
    setAttributes(global, m_values);
    setAttributes(service.child("appMap").child("app"), m_values);

    append(append(service, "servers"), "server",
           {{"id", "31"},
            {"url", m_baseUrl + paths::server},
            {"serverName", "Stand-in"},
            {"serverState", "1"},
            {"requestClientVersion", "1.0.0"}});
    return textOf(document);
}

std::string Catalogue::serverConfiguration() const {
    pugi::xml_document document;
    const pugi::xml_node config = append(document, "config");
    append(config, "LoginAddress").text() = host;
    append(config, "LoginPort").text() = m_gatewayPort;
    return textOf(document);
}

std::string Catalogue::versionFile() const {
    pugi::xml_document document;
    const pugi::xml_node version = append(document, "Version",
                                          {{"resourceRoot", m_baseUrl + paths::resources},
                                           {"checkMd5", "1"},
                                           {"skipFailed", "0"},
                                           {"langs", "en_US,zh_CN,zh_TW"},
                                           {"platforms", "pc,andriod2,ios"}});
    const pugi::xml_node updates = append(version, "Updates");
    // Numbers start at 1, in the order of the updates. A file changed by two updates is listed
    // under both.
    for (int number = 0; const Files& files : m_updates) {
        const pugi::xml_node update = append(updates, "update", {{"vnumber", std::to_string(++number)}});
        for (const auto& [path, content] : files)
            append(update, "paths", {{"root", ""}, {"files", path}});
    }
    return textOf(document);
}

std::string Catalogue::digestList() const {
    pugi::xml_document document;
    const pugi::xml_node list = append(document, "Md5List");
    // The digests are taken from the same merged files that find serves, so each one matches the
    // content a client receives.
    for (const auto& [path, content] : newestFiles())
        append(list, "path", {{"url", path}, {"md5", ruvid::platform::md5Hex(ruvid::asBytes(content))}});
    return textOf(document);
}

Files Catalogue::newestFiles() const {
    Files newest;
    // Goes from the newest update to the oldest. Insert leaves a path that is already there alone,
    // so the latest content stays: with one file in updates 1 and 3, that of 3 is kept.
    for (const Files& update : m_updates | std::views::reverse)
        newest.insert(update.begin(), update.end());
    return newest;
}

} // namespace standin
