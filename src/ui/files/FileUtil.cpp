/*
 * Resolves paths against the application directory and hands the reading and writing to the
 * platform layer. The overloads of `writeFile` and `copyFile` all end in the one that takes bytes,
 * while scanning and deleting use the standard filesystem library directly.
 */
#include "ui/files/FileUtil.hpp"

#include "platform/files/Directories.hpp"
#include "platform/files/Files.hpp"
#include "ui/files/Xml.hpp"

#include <algorithm>

namespace ruvid::ui {

namespace fs = std::filesystem;

namespace {

bool takesFile(const ScanFilter& filter, const fs::path& file) {
    const std::string extension = file.extension();
    // The extension is looked up without its dot, case-sensitively: "png,jpg" takes "a.jpg" but
    // not "a.JPG". Once a filter is set, a file with no extension is passed over.
    return filter.extension.empty() ||
           (extension.size() > 1 && filter.extension.find(extension.substr(1)) != std::string::npos);
}

bool entersDirectory(const ScanFilter& filter, const std::string& name) {
    // The list counts only together with a target: with "a" and "b" listed and "b" as the target,
    // "a" is skipped, while "b" and an unlisted "c" are entered.
    const bool filteredOut = !filter.targetDicFilter.empty() && name != filter.targetDicFilter &&
                             std::ranges::find(filter.dicFilters, name) != filter.dicFilters.end();
    return !filteredOut && name.find("svn") == std::string::npos;
}

void scan(const fs::path& directory, const ScanFilter& filter, std::vector<fs::path>& files) {
    std::error_code ignored;
    // A directory that cannot be opened gives the end iterator at once, and so adds no files.
    std::vector entries(fs::directory_iterator(directory, ignored), fs::directory_iterator());
    // The system lists entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(ignored) && entersDirectory(filter, entry.path().filename()))
            scan(entry, filter, files);
        else if (entry.is_regular_file(ignored) && takesFile(filter, entry))
            files.push_back(entry);
    }
}

} // namespace

const fs::path& FileUtil::applicationRoot() {
    return platform::Directories::instance().application;
}

fs::path FileUtil::getFile(const Path& path, const Path& prefixPath) {
    // Prefix "a/b" with path "c.txt" gives "a/bc.txt" below the root. If the joined path is
    // absolute, it replaces the root.
    return applicationRoot() / (Path(prefixPath) += path);
}

std::optional<Bytes> FileUtil::readFile(const Path& file) {
    return platform::readFile(getFile(file));
}

fs::path FileUtil::writeFile(const Path& file, ByteView content) {
    platform::writeFile(getFile(file), content);
    return getFile(file);
}

fs::path FileUtil::writeFile(const Path& file, std::string_view text) {
    return writeFile(file, asBytes(text));
}

fs::path FileUtil::writeFile(const Path& file, const pugi::xml_node& xml) {
    return writeFile(file, readBytesFromXML(xml));
}

bool FileUtil::copyFile(const Path& source, const Path& target) {
    const auto content = readFile(source);
    if (content)
        writeFile(target, *content);
    return content.has_value();
}

bool FileUtil::deleteFile(const Path& file, bool deleteDictionaryContent) {
    // The empty path would name the application directory itself.
    if (file.empty())
        return false;
    std::error_code error;
    const bool deleted =
        deleteDictionaryContent ? fs::remove_all(getFile(file), error) > 0 : fs::remove(getFile(file), error);
    // `remove_all` reports a failure as the largest possible count, which passes the test above,
    // so the error code has to be checked as well.
    return deleted && !error;
}

std::vector<fs::path> FileUtil::scanDictionary(const Path& directory, const ScanFilter& filter) {
    std::vector<Path> files;
    scan(getFile(directory), filter, files);
    return files;
}

Bytes FileUtil::readBytesFromXML(const pugi::xml_node& xml) {
    return toBytes(xmlText(xml));
}

} // namespace ruvid::ui
