/*
 * Works through the waiting paths in queues of ten, one after the other, and reports the result
 * through `ended`. `startQueue` gives each path a `DownloadFile` that receives the body, and the
 * queue's callbacks commit and record it or deal with its failure. `onQueueComplete` moves on to
 * the next queue, at times after a pause. A full disk ends the run in any case, another failure
 * only without `skipFailed`.
 */
#include "net/update/DownloadRun.hpp"

#include "framework/log/Log.hpp"
#include "net/Referer.hpp"
#include "platform/network/Address.hpp"

namespace ruvid::net {

using platform::Response;

namespace {

constexpr std::size_t filesPerQueue = 10;
constexpr Milliseconds timeBetweenPauses = 8s;
constexpr Milliseconds pauseLength = 700ms;

Milliseconds now() {
    return platform::Clock::instance().uptime();
}

bool isSuccess(int status) {
    return status / 100 == 2;
}

} // namespace

DownloadRun::DownloadRun(DownloadFolder& folder, Plan plan) : m_folder(folder), m_plan(std::move(plan)) {
    m_queue.itemLoaded.connect({this, &DownloadRun::onFileLoaded});
    m_queue.itemFailed.connect({this, &DownloadRun::onTransferFailed});
    m_queue.progressed.connect({this, &DownloadRun::onQueueProgress});
    m_queue.completed.connect({this, &DownloadRun::onQueueComplete});
}

void DownloadRun::start() {
    std::vector<std::string> hostile;
    // Copied, because `waiting()` shrinks as files are recorded, while `startQueue` counts its
    // position in a list that must not change.
    std::ranges::partition_copy(m_folder.waiting(), std::back_inserter(m_paths), std::back_inserter(hostile),
                                DownloadFolder::isSafe);

    // These can never succeed. Left waiting, they would bar every later start too.
    for (const std::string& path : hostile) {
        Log::fatal(this, "VersionManager download error:", path, ": not a path inside the download folder");
        m_folder.giveUp(path);
    }
    if (!hostile.empty() && !m_plan.skipFailed) {
        end(UpdateResult::Failed);
        return;
    }

    m_lastPause = now();
    startQueue();
}

void DownloadRun::startQueue() {
    if (m_queuesDone == queueCount()) {
        complete();
        return;
    }

    // With 23 paths and 2 queues done, this skips 20 and takes the last 3.
    const auto rest = std::span(m_paths).subspan(m_queuesDone * filesPerQueue);
    for (const std::string& path : rest.first(std::min(rest.size(), filesPerQueue))) {
        const std::string digest = digestOf(m_plan.digests, path);
        // The digest in the address changes with the content, so a cache does not answer with an
        // older copy.
        const std::string url =
            fmt::format("{}{}?version={}", m_plan.resourceRoot, platform::percentEncode(path, "/"),
                        digest.empty() ? m_plan.versionText : platform::percentEncode(digest));
        const auto file = make<DownloadFile>(m_folder, path, digest, m_plan.freeSpace);
        platform::Request request = requestWithReferer(url, m_plan.referer);
        // The callback is given a bare pointer, so `m_files` has to own the file until its
        // transfer ends.
        request.receiveBody = {file.get(), &DownloadFile::take};
        m_files[path] = file;
        m_queue.append(path, std::move(request));
    }
    m_queue.load();
}

void DownloadRun::onFileLoaded(const std::string& path, const Response& response) {
    // Taken out of `m_files` first, so that the file outlives an `end` called below, which clears
    // the map.
    const auto file = takeFile(path);
    const std::string digest = digestOf(m_plan.digests, path);
    if (!file) {
        onFileFailed(path, "it was not asked for");
    } else if (!isSuccess(response.status)) {
        onFileFailed(path, fmt::format("status {}", response.status));
    } else if (const Written written = file->commit(); written != Written::Whole) {
        onWritten(path, written, file->reason());
    } else {
        // Recorded only after the commit, so that the record does not name a file that is not yet
        // in place.
        onWritten(path, m_folder.record(path, digest), "the record cannot be written");
    }
}

void DownloadRun::onWritten(const std::string& path, Written written, std::string_view reason) {
    if (written == Written::NoSpace) {
        Log::fatal(this, "VersionManager write file error!");
        end(UpdateResult::NoSpace);
    } else if (written == Written::Failed) {
        onFileFailed(path, reason);
    }
}

std::shared_ptr<DownloadFile> DownloadRun::takeFile(const std::string& path) {
    const auto file = m_files.extract(path);
    return file ? file.mapped() : nullptr;
}

void DownloadRun::onTransferFailed(const std::string& path, const Response& response) {
    // A file that cannot be written ends its transfer, which then tells only that it was cut off.
    const auto file = takeFile(path);
    if (file && file->failure() != Written::Whole)
        onWritten(path, file->failure(), file->reason());
    else
        onFileFailed(path, response.errorText);
}

void DownloadRun::onFileFailed(const std::string& path, std::string_view reason) {
    Log::fatal(this, "VersionManager download error:", path, ": ", reason);
    // When skipped, the path stays waiting until `complete` gives it up, so a run that is cut off
    // before then can try it again.
    if (!m_plan.skipFailed)
        end(UpdateResult::Failed);
}

void DownloadRun::onQueueProgress(double fraction) {
    // Each queue counts the same. With 1 of 3 queues done and the next half through, `part` is 1.5
    // / 3 = 0.5; from a base of 0.4 that gives a progress of 0.7.
    const double part = (static_cast<double>(m_queuesDone) + fraction) / static_cast<double>(queueCount());
    m_folder.progress = std::lerp(m_plan.baseProgress, 1.0, part);
    progressed.emit(m_folder.progress);
}

void DownloadRun::onQueueComplete() {
    m_queue.cancel();
    m_files.clear();
    ++m_queuesDone;
    // Pauses fall only between queues, not after the last. The 8 seconds count from the start of
    // the previous pause.
    if (m_queuesDone < queueCount() && now() - m_lastPause >= timeBetweenPauses) {
        m_lastPause = now();
        m_pause.start(pauseLength, {this, &DownloadRun::startQueue});
        paused.emit();
    } else {
        startQueue();
    }
}

void DownloadRun::complete() {
    // What is still waiting now has failed and was skipped.
    for (const std::string& path : m_paths)
        m_folder.giveUp(path);
    m_folder.progress = 1;
    Log::log(this, "VersionManager download all complete!");
    end(UpdateResult::Done);
}

void DownloadRun::end(UpdateResult result) {
    m_queue.cancel();
    m_files.clear();
    // Saved before the signal, which has to come last: a listener may drop this run.
    m_folder.save();
    ended.emit(result);
}

std::size_t DownloadRun::queueCount() const {
    // Rounds up: 23 paths give 32 / 10 = 3 queues and 20 give 2. No paths give 0, so `startQueue`
    // then completes at once.
    return (m_paths.size() + filesPerQueue - 1) / filesPerQueue;
}

} // namespace ruvid::net
