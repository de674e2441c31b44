/*
 * Keeps the list of files still to fetch, the list of those on the disk, and the XML record of
 * both. The constructor restores the lists from the record and checks them against the disk; later
 * changes are made in memory and reach the record through `save`. `record` and `clean` save by
 * themselves, while `addWaiting` and `giveUp` leave that to the caller. Paths become places on the
 * disk through `fileOf` and `downloadedFile`, which both throw on an unsafe one.
 */
#include "net/update/DownloadFolder.hpp"

#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/files/Files.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace ruvid::net {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

constexpr auto downloadFolder = "download"sv;
constexpr auto recordFile = "version.xml"sv;
constexpr auto digestListFile = "Md5list.xml"sv;

// The views point into the document's text, so they must be used up while it lives.
std::vector<std::string_view> pathsOf(const pugi::xml_node& element) {
    return StringUtil::split(element.attribute("paths").value(), ',');
}

} // namespace

// "ui/a.png" passes. "/a" is refused because an absolute path would replace the root when joined
// to it, and ".." anywhere, even in "a..b", because it could climb out. A comma or a bar would
// split the entry when the record is read back.
bool DownloadFolder::isSafe(std::string_view path) {
    const bool namesFile = !path.empty() && !path.ends_with('/') && !path.ends_with('.');
    return namesFile && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find_first_of("\\|,\0"sv) == std::string_view::npos;
}

DownloadFolder::DownloadFolder(const fs::path& storage) : m_root(storage / "version"), m_storage(storage) {
    removeStaleFolders();
    // Without a readable record an empty one is written at once. `forgetLostFiles` goes through
    // `m_downloaded`, so it has to follow the reading.
    if (!readRecord())
        save();
    forgetLostFiles();
}

fs::path DownloadFolder::fileOf(const std::string& path) const {
    if (!isSafe(path))
        throw std::invalid_argument("Not a path inside the download folder: " + path);
    return m_root / downloadFolder / path;
}

void DownloadFolder::addWaiting(const std::string& path) {
    // The set tells whether a path is new and the vector keeps the order; both must change
    // together.
    if (m_isWaiting.insert(path).second)
        m_waiting.push_back(path);
}

void DownloadFolder::giveUp(const std::string& path) {
    // `path` must not refer to an element of `m_waiting`, as those move while they are compared
    // with it.
    if (m_isWaiting.erase(path) > 0)
        std::erase(m_waiting, path);
}

platform::FileDraft DownloadFolder::draft(const std::string& path) const {
    return m_storage.draft(downloadedFile(path));
}

Written DownloadFolder::record(const std::string& path, const std::string& digest) {
    giveUp(path);
    m_downloaded[path] = digest;
    return save();
}

void DownloadFolder::clean(const std::optional<Digests>& current) {
    std::vector<std::string> outdated;
    for (const auto& [path, digest] : m_downloaded) {
        // A file missing from `current` has the empty digest there: it is outdated if "9f" was
        // recorded, but stays if none was.
        if (!current || digestOf(*current, path) != digest)
            outdated.push_back(path);
    }
    for (const std::string& path : outdated) {
        m_downloaded.erase(path);
        // Without digests nothing is queued again; the files are just dropped.
        if (current)
            addWaiting(path);
    }
    if (m_downloaded.empty()) {
        libraryVersion = "0";
        updatedNumber = 0;
    }

    // The record goes first, so that it never names a file that is gone.
    if (save() != Written::Whole)
        return;
    for (const std::string& path : outdated) {
        try {
            m_storage.remove(downloadedFile(path));
        } catch (const platform::FileError& error) {
            Log::log(this, "clean files:", error.reason());
        }
    }
}

void DownloadFolder::keepDigestList(ByteView list) const {
    (void)write(digestListFile, list);
}

Written DownloadFolder::save() const {
    std::vector<std::string> entries;
    // With the digest "9f" the entry is "ui/a.png|9f", without one just "ui/a.png".
    for (const auto& [path, digest] : m_downloaded)
        entries.push_back(digest.empty() ? path : fmt::format("{}|{}", path, digest));

    pugi::xml_document document;
    pugi::xml_node version = document.append_child("Version");
    version.append_attribute("libraryVersion") = libraryVersion.c_str();
    version.append_attribute("updatedNumber") = updatedNumber;
    pugi::xml_node downloading = version.append_child("Downloading");
    downloading.append_attribute("paths") = StringUtil::join(m_waiting, ",").c_str();
    downloading.append_attribute("progress") = numberToString(progress).c_str();
    version.append_child("Downloaded").append_attribute("paths") = StringUtil::join(entries, ",").c_str();

    std::ostringstream text;
    document.save(text, "  ");
    return write(recordFile, asBytes(text.view()));
}

void DownloadFolder::removeStaleFolders() const {
    std::error_code ignored;
    // Through a link, the folders of some other place would be cleared.
    if (!fs::is_directory(fs::symlink_status(m_root, ignored)))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_root, ignored)) {
        // The record is a plain file and stays. A link to a folder passes this test, but
        // `remove_all` then removes the link and not what it points to.
        if (entry.is_directory(ignored) && entry.path().filename() != downloadFolder) {
            Log::log(this, "clean files:", entry.path().filename().string());
            fs::remove_all(entry.path(), ignored);
        }
    }
}

void DownloadFolder::forgetLostFiles() {
    std::erase_if(m_downloaded, [this](const auto& entry) {
        std::error_code ignored;
        // `fileOf` throws on an unsafe path, but `readRecord` has let none into `m_downloaded`.
        if (fs::is_regular_file(fileOf(entry.first), ignored))
            return false;
        addWaiting(entry.first);
        return true;
    });
}

bool DownloadFolder::readRecord() {
    pugi::xml_document document;
    if (!document.load_file((m_root / recordFile).c_str()))
        return false;

    const pugi::xml_node version = document.child("Version");
    libraryVersion = version.attribute("libraryVersion").value();
    updatedNumber = parseInt(version.attribute("updatedNumber").value());
    progress = parseNumber(version.child("Downloading").attribute("progress").value()).value_or(0);
    // Waiting paths are taken unchecked; `DownloadRun::start` sorts out the unsafe ones.
    for (const std::string_view path : pathsOf(version.child("Downloading"))) {
        if (!path.empty())
            addWaiting(std::string(path));
    }
    for (const std::string_view entry : pathsOf(version.child("Downloaded"))) {
        const std::string_view path = entry.substr(0, entry.find('|'));
        // In "a.png|9f" the path has 5 characters and the digest starts at 6. For "a.png" the
        // `min` holds the start at 5, which gives an empty digest, where 6 would make `substr`
        // throw.
        if (isSafe(path))
            m_downloaded[std::string(path)] = entry.substr(std::min(path.size() + 1, entry.size()));
    }
    return true;
}

Written DownloadFolder::write(std::string_view name, ByteView content) const {
    try {
        m_storage.write(fmt::format("{}/{}", m_root.filename().string(), name), content);
        return Written::Whole;
    } catch (const platform::FileError& error) {
        Log::fatal(this, name, ": ", error.reason());
        return error.isOutOfSpace() ? Written::NoSpace : Written::Failed;
    }
}

std::string DownloadFolder::downloadedFile(std::string_view path) const {
    if (!isSafe(path))
        throw std::invalid_argument(fmt::format("Not a path inside the download folder: {}", path));
    return fmt::format("{}/{}/{}", m_root.filename().string(), downloadFolder, path);
}

} // namespace ruvid::net
