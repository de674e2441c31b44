#include "ui/packets/PacketManager.hpp"

#include "framework/log/Log.hpp"
#include "ui/packets/AnimationPacket.hpp"
#include "ui/resources/AssetKind.hpp"

namespace ruvid::ui {

namespace {

/// Spreads the decoding of a window full of icons over several frames.
constexpr Milliseconds pauseAfterArrival = 50ms;

PacketPtr emptyPacketFor(const std::string& url) {
    const std::string extension = AssetName(url).extension;
    if (extension == "atf")
        return make<TexturePacket>();
    if (extension == "skl" || extension == "chr" || extension == "eft")
        return make<AnimationPacket>();
    return nullptr;
}

} // namespace

void PacketManager::loadResource(const std::string& url, TexturePacket::Receiver onComplete) {
    Entry& entry = m_entries[url];
    if (const PacketPtr packet = entry.content) {
        onComplete(packet);
        return;
    }
    if (entry.waiting.empty())
        m_queue.push_back(url);
    entry.waiting.push_back(std::move(onComplete));
    if (!m_running)
        loadNext();
}

void PacketManager::loadResources(const std::vector<std::string>& urls, Callback<> onComplete) {
    if (urls.empty())
        onComplete();
    const auto missing = std::make_shared<std::size_t>(urls.size());
    for (const std::string& url : urls)
        loadResource(url, [missing, onComplete] {
            if (--*missing == 0)
                onComplete();
        });
}

PacketPtr PacketManager::getPacket(std::string_view id) const {
    const auto entry = m_entries.find(id);
    return entry == m_entries.end() ? nullptr : entry->second.content;
}

void PacketManager::usePacket(const std::string& id) {
    ++m_entries[id].count;
}

void PacketManager::removePacket(const std::string& id, bool forceRemove) {
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end() || (!forceRemove && --entry->second.count > 0))
        return;

    // The id may be that of the packet's own texture, so the packet goes last.
    std::erase(m_queue, id);
    if (const PacketPtr packet = m_entries.extract(entry).mapped().content)
        packet->dispose();
}

void PacketManager::loadNext() {
    m_running = !m_queue.empty();
    if (!m_running)
        return;
    m_currentUrl = m_queue.front();
    m_queue.erase(m_queue.begin());

    if (const PacketPtr packet = emptyPacketFor(m_currentUrl)) {
        packet->unCompressByURL(m_currentUrl, {this, &PacketManager::onArrived});
    } else {
        Log::error(this, "不支持的文件类型:", m_currentUrl);
        platform::EventLoop::instance().post({this, [this] { onArrived(make<TexturePacket>()); }});
    }
}

void PacketManager::onArrived(const PacketPtr& packet) {
    m_pause.start(pauseAfterArrival, {this, &PacketManager::loadNext});
    const auto entry = m_entries.find(m_currentUrl);
    if (entry == m_entries.end())
        return;

    // The address is queued again if it was removed and asked for anew while it loaded.
    std::erase(m_queue, m_currentUrl);
    entry->second.content = packet;
    if (packet->texture())
        packet->texture()->setId(m_currentUrl);
    for (const auto& onComplete : std::exchange(entry->second.waiting, {})) {
        try {
            // An earlier receiver may have let go of the packet already. It is then loaded again.
            loadResource(m_currentUrl, onComplete);
        } catch (const std::exception& error) {
            Log::fatal(this, "onAtfLoaded onComplete error!", error.what());
        }
    }
}

} // namespace ruvid::ui
