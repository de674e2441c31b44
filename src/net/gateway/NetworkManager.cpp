/*
 * Emits pingDue every five seconds between the start and stop events, and shows a tip when a reply
 * took too long. The events have an effect only after initialize, and MessageManager sends the
 * stop when an established line is lost.
 */
#include "net/gateway/NetworkManager.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "net/gateway/MessageManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::net {

namespace {

constexpr Milliseconds pingPeriod = 5s;
constexpr Milliseconds slowestGoodReply = 1500ms;
constexpr Milliseconds warningTime = 2s;

} // namespace

void NetworkManager::initialize() {
    NResponder::add(PING_START, {this, &NetworkManager::start});
    NResponder::add(PING_STOP, {this, &NetworkManager::stop});
}

void NetworkManager::start() {
    Log::fatal(this, "启动网络监测");
    NResponder::add(ApplicationCMD::PING, {this, &NetworkManager::onPingReply});
    m_timer.stop();
    // The connection is looked at only here, not at each tick, so a watch started while offline
    // stays idle until the next start.
    if (MessageManager::instance().connected())
        m_timer.repeat(pingPeriod, {this, [this] { pingDue.emit(); }});
}

void NetworkManager::stop() {
    Log::fatal(this, "停止网络监测");
    NResponder::remove(ApplicationCMD::PING, {this, &NetworkManager::onPingReply});
    m_timer.stop();
}

// sentAt must come from the same uptime clock. A reply after exactly 1500 ms still passes; one
// after 1501 ms brings the tip.
void NetworkManager::onPingReply(Milliseconds sentAt) {
    if (platform::Clock::instance().uptime() - sentAt > slowestGoodReply)
        TipManager::tip(LocaleManager::getString("system.tipping.@text"), warningTime, ui::Align::TOP_CENTER);
}

} // namespace ruvid::net
