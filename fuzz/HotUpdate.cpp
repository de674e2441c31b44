// The hot update's two answers from the resource server, each read from the reply as the updater reads it:
// the version file, with the paths that it offers worked out for a desktop build in English, and the digest
// list. Every path that either names is held to the download folder's rule, as taking it would be.

#include "TimeBudget.hpp"
#include "net/XmlReply.hpp"
#include "net/update/DownloadFolder.hpp"
#include "net/update/VersionFile.hpp"

namespace {

/// The corpus's answers take at most 0.48 ms in the fuzz build and 0.28 ms in the tests'.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    const ruvid::net::XmlReply reply({.body = ruvid::Bytes(data, data + size)});
    if (!reply)
        return 0;
    using ruvid::net::DownloadFolder;

    const auto offer = ruvid::net::VersionFile::read(
        reply.root(), {.platform = "pc", .lang = "en_US", .quality = "atf-h", .requestHeader = {}});
    for (const std::string& path : offer.library)
        (void)DownloadFolder::isSafe(path);
    for (const auto& update : offer.updates)
        for (const std::string& path : update.paths)
            (void)DownloadFolder::isSafe(path);

    for (const auto& [path, digest] : ruvid::net::readDigests(reply.root()))
        (void)DownloadFolder::isSafe(path);
    return 0;
}
