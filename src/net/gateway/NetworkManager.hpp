#pragma once

#include "framework/events/Event.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::net {

/// Watches the gateway's latency, and warns the player when the reply to a ping was slow.
class NetworkManager : public Singleton<NetworkManager> {
public:
    static constexpr Event<> PING_START{"pingStart"};
    static constexpr Event<> PING_STOP{"pingStop"};

    /// Lets the two events start and stop the watch.
    void initialize();

    void start();
    void stop();

    /// Time for the next ping. The gateway has no command for one yet, so nothing sends it.
    Signal<> pingDue;

private:
    void onPingReply(Milliseconds sentAt);

    platform::Timer m_timer;
};

} // namespace ruvid::net
