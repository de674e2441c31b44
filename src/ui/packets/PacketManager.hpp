#pragma once

#include "platform/core/Timer.hpp"
#include "ui/packets/TexturePacket.hpp"

namespace ruvid::ui {

/// Loads single packets by address, one at a time, and shares each among all who ask for it.
///
/// A loaded packet's texture has the address as its id. Asking does not make one a user: whoever keeps the
/// texture calls `usePacket`, and `removePacket` when done. The packet is released with its last user.
class PacketManager : public Owner {
public:
    /// Calls back at once when the packet is there. One that is missing, damaged or of an unknown kind is
    /// logged, and delivered empty.
    void loadResource(const std::string& url, TexturePacket::Receiver onComplete);

    /// Calls back when the last of them has been delivered.
    void loadResources(const std::vector<std::string>& urls, Callback<> onComplete);

    /// Null until it has arrived.
    [[nodiscard]] PacketPtr getPacket(std::string_view id) const;

    void usePacket(const std::string& id);

    /// With no user left, a packet that is still awaited is not delivered either.
    void removePacket(const std::string& id, bool forceRemove = false);

private:
    struct Entry {
        int count = 0;
        std::vector<TexturePacket::Receiver> waiting;
        PacketPtr content;
    };

    void loadNext();
    void onArrived(const PacketPtr& packet);

    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<std::string> m_queue;
    std::string m_currentUrl;
    platform::Timer m_pause;
    bool m_running = false;
};

} // namespace ruvid::ui
