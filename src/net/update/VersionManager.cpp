/*
 * Carries one update check through a chain of callbacks: the version file is fetched and read,
 * then the digest list if the offer asks for one, and both ways meet in `plan`. That queues the
 * missing paths in the storage folder, records how far the updates have been taken and hands the
 * folder to a `DownloadRun`. `m_offer` and `m_digests` carry the replies from step to step.
 * `initlize` must come first, as there is no folder before it.
 */
#include "net/update/VersionManager.hpp"

#include "config/ApplicationManager.hpp"
#include "framework/log/Log.hpp"
#include "net/Referer.hpp"
#include "net/XmlReply.hpp"
#include "net/update/DownloadRun.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Loader.hpp"

namespace ruvid::net {

namespace {

/// The server need not keep a digest list for this platform folder.
constexpr std::string_view optionalPlatform = "andriod2";

} // namespace

const std::string& VersionManager::appVersion() {
    return config::ApplicationManager::instance().appVersionName;
}

void VersionManager::initlize(const std::filesystem::path& storage, bool downloadLibrary, VersionArgs args) {
    // The run was handed `*m_folder`, so it is let go before `emplace` destroys that folder.
    m_run.reset();
    m_folder.emplace(storage);
    m_downloadLibrary = downloadLibrary;
    m_args = std::move(args);
    freeSpace = [storage] { return platform::freeSpace(storage); };
}

void VersionManager::checkUpdate(const std::string& remoteVersionUrl, std::string assetVersion,
                                 Callback<void(double)> onProgress, Callback<void(UpdateResult)> onComplete,
                                 Callback<> onRender) {
    m_run.reset();
    m_assetVersion = std::move(assetVersion);
    m_onProgress = std::move(onProgress);
    m_onComplete = std::move(onComplete);
    m_onRender = std::move(onRender);

    const double stored = m_folder.value().progress;
    // Only a fraction strictly between 0 and 1 is resumed: 0.4 stays 0.4, while a stored 1 starts
    // the bar at 0 again.
    m_baseProgress = stored > 0 && stored < 1 ? stored : 0;
    m_onProgress(m_baseProgress);
    fetch(remoteVersionUrl, VersionFile::largestFile, {this, &VersionManager::onVersionFile});
}

ResourcePath::SubstituteMap VersionManager::substituteMap() const {
    ResourcePath::SubstituteMap substitutes;
    if (m_folder) {
        for (const auto& [path, digest] : m_folder->downloaded())
            substitutes[path] = hasResource(path);
    }
    return substitutes;
}

std::string VersionManager::hasResource(const std::string& path) const {
    return m_folder && m_folder->downloaded().contains(path) ? platform::fileAddress(m_folder->fileOf(path))
                                                             : path;
}

bool VersionManager::requireWebAddress(std::string_view address) {
    if (platform::isWebAddress(address))
        return true;
    Log::fatal(this, "VersionManager load fail:not a web address: ", address);
    // Left to the event loop, not called here in the middle of `checkUpdate` or `plan`.
    platform::EventLoop::instance().post({this, [this] { m_onComplete(UpdateResult::Failed); }});
    return false;
}

void VersionManager::fetch(std::string url, std::size_t largestFile, Callback<void(const XmlReply&)> onDone) {
    // Cancelled before the address is looked at, so that a refused address does not leave an
    // earlier check's request to reply into this one.
    platform::Loader::instance().cancel(m_request);
    if (!requireWebAddress(url))
        return;
    m_request = XmlReply::load(requestWithReferer(std::move(url), m_args.requestHeader), largestFile,
                               std::move(onDone));
}

void VersionManager::onVersionFile(const XmlReply& reply) {
    if (!reply) {
        Log::log(this, "VersionManager load fail:", reply.problem());

        // A version that has no file has no updates either, and plays with what is packaged.
        const bool canDoWithout = reply.loadError() == platform::LoadError::InputOutput && !m_downloadLibrary;
        if (canDoWithout)
            m_folder->clean(m_digests);
        m_onComplete(canDoWithout ? UpdateResult::Done : UpdateResult::Failed);
        return;
    }

    try {
        m_offer = VersionFile::read(reply.root(), m_args);
    } catch (const VersionFile::TooLarge& error) {
        Log::log(this, "VersionManager load fail:", error.what());
        m_onComplete(UpdateResult::Failed);
        return;
    }
    if (m_offer.checkMd5) {
        // The root must bring its own closing slash, as none is put before `media`. Application
        // version 1.2 and asset version 7 ask for `version=1.2.7`.
        fetch(fmt::format("{}media/{}/{}/{}/Md5List.xml?version={}.{}", m_offer.resourceRoot, m_args.lang,
                          m_args.quality, m_args.platform, appVersion(), m_assetVersion),
              largestDigestList, {this, &VersionManager::onDigestList});
    } else {
        // Digests left by an earlier check would let `take` pass over paths that this offer wants
        // fetched.
        m_digests.reset();
        plan();
    }
}

void VersionManager::onDigestList(const XmlReply& reply) {
    if (!reply) {
        Log::log(this, "VersionManager load fail:", reply.problem());
        // Even where this counts as done, `plan` is not reached: the recorded number stays, and
        // the next check meets the same updates again.
        m_onComplete(m_args.platform == optionalPlatform ? UpdateResult::Done : UpdateResult::Failed);
        return;
    }

    m_digests = readDigests(reply.root());
    m_folder->keepDigestList(reply.bytes());
    m_folder->clean(m_digests);
    plan();
}

void VersionManager::plan() {
    if (!m_offer.applies) {
        m_onComplete(UpdateResult::Done);
        return;
    }

    // A new application version counts the updates from 0 again. With 5 recorded and 1 to 6
    // offered, it takes all six, where the same version takes only the sixth.
    if (m_folder->libraryVersion != appVersion()) {
        if (m_downloadLibrary)
            take(m_offer.library);
        m_folder->libraryVersion = appVersion();
        m_folder->updatedNumber = 0;
    }

    // Copied because the loop moves the recorded number: after 5, two updates both numbered 6 are
    // taken, where a comparison with the field would drop the second.
    const int alreadyTaken = m_folder->updatedNumber;
    for (const VersionFile::Update& update : m_offer.updates) {
        if (update.number > alreadyTaken) {
            take(update.paths);
            m_folder->updatedNumber = update.number;
        }
    }
    // The numbers have moved on before a byte is fetched, so from here only the waiting list
    // remembers these paths. It may also hold some from an earlier check, even when this offer
    // added none.
    m_folder->save();

    if (m_folder->waiting().empty())
        m_onComplete(UpdateResult::Done);
    else if (requireWebAddress(m_offer.resourceRoot))
        download();
}

void VersionManager::take(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::string held = digestOf(m_folder->downloaded(), path);
        // Without a digest list nothing counts as current. An empty held digest never matches,
        // even if the list gives an empty one too.
        const bool isCurrent = m_digests && !held.empty() && held == digestOf(*m_digests, path);
        if (!isCurrent)
            m_folder->addWaiting(path);
    }
}

void VersionManager::download() {
    controlRender = true;
    const auto run = make<DownloadRun>(
        *m_folder, DownloadRun::Plan{
                       .resourceRoot = m_offer.resourceRoot,
                       .referer = m_args.requestHeader,
                       .digests = m_digests.value_or(Digests()),
                       .versionText = fmt::format("{}v={}", appVersion(), m_folder->updatedNumber),
                       .skipFailed = m_offer.skipFailed,
                       .baseProgress = m_baseProgress,
                       .freeSpace = freeSpace,
                   });
    run->progressed.connect(m_onProgress);
    run->paused.connect(m_onRender);
    run->ended.connect(m_onComplete);
    // Stored before `start`, so that a callback which begins another check during it can reset
    // `m_run` without this run being put back afterwards. The local pointer keeps the run alive
    // meanwhile.
    m_run = run;
    run->start();
}

} // namespace ruvid::net
