/*
 * Chooses what stands behind a reward: the network's interstitial, else a house ad, else immediate
 * payment. init rebuilds the house ads from three comma-separated server values whose entries
 * belong together by position, and play takes them in turn.
 */
#include "sdk/ads/NorwenModelLocator.hpp"

#include "framework/text/StringUtil.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/network/Address.hpp"
#include "sdk/ads/AdmobManager.hpp"
#include "sdk/ads/NorwenWindow.hpp"

namespace ruvid::sdk {

namespace {

std::vector<std::string> listValue(std::string_view key) {
    const std::string value = net::ServiceManager::getGlobalValueByName(key).value_or("");
    const auto entries = StringUtil::split(value, ',');
    return {entries.begin(), entries.end()};
}

/// The list comes from outside, so it may name nothing on this device but the packaged media.
std::string allowedSource(const std::string& address) {
    const bool isPackaged = address.starts_with("media/") && address.find("..") == std::string::npos;
    return isPackaged || platform::isWebAddress(address) ? address : std::string();
}

} // namespace

void NorwenModelLocator::init() {
    m_houseAds.clear();
    if (!net::ServiceModelLocator::instance().haveService ||
        !net::ServiceManager::checkValueForApp("haveAdVideo"))
        return;

    const auto videos = listValue("adVideoes");
    auto pictures = listValue("adImages");
    auto links = listValue("adUrls");
    // Shorter lists are padded with empty texts and longer ones cut, so every video index is valid
    // in all three. With three videos and one picture, the last two ads have no picture.
    pictures.resize(videos.size());
    links.resize(videos.size());
    for (std::size_t index = 0; index < videos.size(); ++index)
        if (std::string video = allowedSource(videos[index]); !video.empty())
            m_houseAds.push_back({std::move(video), allowedSource(pictures[index]), links[index]});
}

bool NorwenModelLocator::isVideoReady() const {
    return AdmobManager::instance().isVideoReady() || !m_houseAds.empty();
}

void NorwenModelLocator::play(Callback<> onLoadEnd, Callback<> onPlayEnd) {
    if (m_window && m_window->isOpen())
        return;
    // This holds as soon as the network has started, loaded ad or not, so house ads play only
    // where it has not. onLoadEnd is not called on this path.
    if (AdmobManager& interstitials = AdmobManager::instance(); interstitials.isVideoReady())
        interstitials.show(std::move(onPlayEnd));
    else if (!m_houseAds.empty())
        playNorwen(std::move(onLoadEnd), std::move(onPlayEnd));
    else
        onPlayEnd();
}

void NorwenModelLocator::playNorwen(Callback<> onLoadEnd, Callback<> onPlayEnd) {
    if (!m_window)
        m_window = make<NorwenWindow>();
    // The list must not be empty, or the remainder would divide by zero; play checks that. Three
    // ads play as 0, 1, 2, 0, and the running count still fits after init changes the list's
    // length.
    m_window->open(m_houseAds[m_adsPlayed++ % m_houseAds.size()], std::move(onLoadEnd), std::move(onPlayEnd));
}

} // namespace ruvid::sdk
