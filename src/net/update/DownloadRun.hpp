#pragma once

#include "net/update/DownloadFile.hpp"
#include "platform/core/Timer.hpp"
#include "platform/network/LoaderQueue.hpp"

namespace ruvid::net {

/// Fetches the files that a `DownloadFolder` is waiting for, ten at a time, each straight to the disk, and
/// keeps those that arrive whole. It is built by `make`, since whoever hears of its end may drop it.
class DownloadRun : public Owner {
public:
    struct Plan {
        std::string resourceRoot;
        std::string referer;

        /// What the bytes are checked against. A file without one is asked for by `versionText`.
        Digests digests;
        std::string versionText;

        bool skipFailed = false;

        /// How far earlier runs have come; this one covers the rest of the way to 1.
        double baseProgress = 0;

        Callback<std::uintmax_t()> freeSpace;
    };

    DownloadRun(DownloadFolder& folder, Plan plan);

    void start();

    Signal<double> progressed;
    Signal<> paused;
    Signal<UpdateResult> ended;

private:
    void startQueue();
    void onFileLoaded(const std::string& path, const platform::Response& response);
    void onTransferFailed(const std::string& path, const platform::Response& response);
    void onFileFailed(const std::string& path, std::string_view reason);
    void onWritten(const std::string& path, Written written, std::string_view reason);
    [[nodiscard]] std::shared_ptr<DownloadFile> takeFile(const std::string& path);
    void onQueueProgress(double fraction);
    void onQueueComplete();
    void complete();
    void end(UpdateResult result);
    [[nodiscard]] std::size_t queueCount() const;

    DownloadFolder& m_folder;
    Plan m_plan;
    std::vector<std::string> m_paths;
    platform::LoaderQueue m_queue;
    std::map<std::string, std::shared_ptr<DownloadFile>> m_files;
    std::size_t m_queuesDone = 0;
    Milliseconds m_lastPause{};
    platform::Timer m_pause;
};

} // namespace ruvid::net
