#pragma once

#include "platform/core/Bytes.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace ruvid::ui {

/// Which files a scan of a directory gives.
struct ScanFilter {
    /// Takes the files whose extension occurs anywhere in this text, as in "png,jpg". Empty takes all.
    std::string extension;

    /// Of the directories with these names, only `targetDicFilter` is entered, if that is given.
    std::vector<std::string> dicFilters;
    std::string targetDicFilter;
};

/// Reads, writes, deletes and scans files. A relative path starts at the application directory.
/// A file is replaced in one step, and what the system refuses is a `platform::FileError`.
class FileUtil {
public:
    using Path = std::filesystem::path;

    [[nodiscard]] static const Path& applicationRoot();

    /// The two are joined as texts, with no separator between them.
    [[nodiscard]] static Path getFile(const Path& path, const Path& prefixPath = {});

    /// None when the file does not exist.
    [[nodiscard]] static std::optional<Bytes> readFile(const Path& file);

    static Path writeFile(const Path& file, ByteView content = {});
    static Path writeFile(const Path& file, std::string_view text);
    static Path writeFile(const Path& file, const pugi::xml_node& xml);

    /// False, with the target left alone, when there is no such source.
    static bool copyFile(const Path& source, const Path& target);

    /// Whether something was deleted. Without the flag, a directory that holds anything stays.
    static bool deleteFile(const Path& file, bool deleteDictionaryContent = true);

    /// Every file below `directory`, depth first and by name. Directories with "svn" in their name are left
    /// out.
    [[nodiscard]] static std::vector<Path> scanDictionary(const Path& directory,
                                                          const ScanFilter& filter = {});

    [[nodiscard]] static Bytes readBytesFromXML(const pugi::xml_node& xml);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::FileUtil;
}
