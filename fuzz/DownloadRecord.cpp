// The download folder's record of what the hot update has taken and what it has still to fetch, read from
// the storage folder at every start, where a damaged disk or another program may have changed it. Opening
// the folder reads the record and writes it back, as the updater does before it plans a run.

#include "ScratchFolder.hpp"
#include "TimeBudget.hpp"
#include "net/update/DownloadFolder.hpp"

namespace {

/// The corpus's records take at most 1.6 ms in the fuzz build and 1.4 ms in the tests'.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ruvid::fuzz::ScratchFolder storage("downloadrecord");
    storage.hold("version/version.xml", data, size);
    const ruvid::fuzz::TimeBudget held(budget);
    ruvid::net::DownloadFolder folder(storage.path());
    for (const std::string& path : folder.waiting())
        if (ruvid::net::DownloadFolder::isSafe(path))
            (void)folder.fileOf(path);
    folder.clean(std::nullopt);
    return 0;
}
