// The hot update's two answers from the resource server, each read from the reply as the updater reads it:
// the version file, with the paths that it offers worked out for a desktop build in English, and the digest
// list. Every path that either names is held to the download folder's rule, as taking it would be.

#include "TimeBudget.hpp"
#include "net/XmlReply.hpp"
#include "net/update/DownloadFolder.hpp"
#include "net/update/VersionFile.hpp"

namespace {

/// The corpus's answers take at most 0.48 ms in the fuzz build and 0.28 ms in the tests'. A version file or a
/// digest list of the most bytes that the game takes, in updates of one file each or in lines of a path as
/// long as the media's, takes 37 to 119 ms in either; a digest list in its shortest lines 80 to 123 ms, and a
/// file that offers the most paths 24 to 53 ms.
constexpr std::chrono::milliseconds budget{400};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ruvid::net::DownloadFolder;
    using ruvid::net::VersionFile;

    // The load of a longer one ends unread.
    if (size > std::max(VersionFile::largestFile, ruvid::net::largestDigestList))
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
    const ruvid::net::XmlReply reply({.body = ruvid::Bytes(data, data + size)});
    if (!reply)
        return 0;

    if (size <= VersionFile::largestFile) {
        try {
            const auto offer = VersionFile::read(
                reply.root(), {.platform = "pc", .lang = "en_US", .quality = "atf-h", .requestHeader = {}});
            for (const std::string& path : offer.library)
                (void)DownloadFolder::isSafe(path);
            for (const auto& update : offer.updates)
                for (const std::string& path : update.paths)
                    (void)DownloadFolder::isSafe(path);
        } catch (const VersionFile::TooLarge&) {
        }
    }

    if (size <= ruvid::net::largestDigestList)
        for (const auto& [path, digest] : ruvid::net::readDigests(reply.root()))
            (void)DownloadFolder::isSafe(path);
    return 0;
}
