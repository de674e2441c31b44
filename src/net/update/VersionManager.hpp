#pragma once

#include "net/update/DownloadFolder.hpp"
#include "net/update/VersionFile.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::net {

class DownloadRun;
class XmlReply;

/// The hot update, which replaces packaged resources by newer copies without a new build. It asks the server
/// what this version of the application is missing, downloads that into the storage directory, and tells
/// `ResourcePath` where the copies are.
class VersionManager : public Singleton<VersionManager> {
public:
    [[nodiscard]] static const std::string& appVersion();

    /// Comes once, before the first check. Without it no downloaded file is used.
    /// With `downloadLibrary`, the resources are not packaged, and each new version fetches them all.
    void initlize(const std::filesystem::path& storage, bool downloadLibrary = false, VersionArgs args = {});

    /// One check and the downloads that follow from it, resuming what an earlier one left undone.
    /// `onProgress` goes from 0 to 1, and `onRender` is called at each pause of a long run.
    void checkUpdate(const std::string& remoteVersionUrl, std::string assetVersion,
                     Callback<void(double)> onProgress, Callback<void(UpdateResult)> onComplete,
                     Callback<> onRender = {});

    /// The downloaded copies, by the relative path of what they replace.
    [[nodiscard]] ResourcePath::SubstituteMap substituteMap() const;

    /// The address of the downloaded copy, or else `path` itself.
    [[nodiscard]] std::string hasResource(const std::string& path) const;

    /// Set once downloads have begun; the loading view clears it.
    bool controlRender = false;

    /// Tells how many bytes can still be stored. `initlize` has it ask the storage directory.
    Callback<std::uintmax_t()> freeSpace;

private:
    /// Fails the check for any other address: they come from outside, and the loader would read a file.
    [[nodiscard]] bool requireWebAddress(std::string_view address);

    void fetch(std::string url, std::size_t largestFile, Callback<void(const XmlReply&)> onDone);
    void onVersionFile(const XmlReply& reply);
    void onDigestList(const XmlReply& reply);
    void plan();
    void take(const std::vector<std::string>& paths);
    void download();

    std::optional<DownloadFolder> m_folder;
    VersionArgs m_args;
    bool m_downloadLibrary = false;

    std::string m_assetVersion;
    Callback<void(double)> m_onProgress;
    Callback<void(UpdateResult)> m_onComplete;
    Callback<> m_onRender;
    double m_baseProgress = 0;

    platform::RequestId m_request{};
    VersionFile m_offer;
    std::optional<Digests> m_digests;
    std::shared_ptr<DownloadRun> m_run;
};

} // namespace ruvid::net
