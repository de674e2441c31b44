/*
 * Works through the gateway's ports until one answers the handshake, then calls the success
 * callback. A failed connection, garbled data, an early loss of the line or a silent gateway all
 * end in doTryConnect, which waits briefly and lets tryConnect take the next port.
 * m_handshakeSuccess decides what a lost line means: before the handshake it costs only the
 * current port, afterwards it leads the player back to the login.
 */
#include "net/gateway/MessageManager.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "net/gateway/NetworkManager.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/UIFaceManager.hpp"
#include "ui/navigation/ViewNavigator.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::net {

namespace {

constexpr Milliseconds retryDelay = 100ms;
// Counted for each port: three ports that connect but stay silent take at least 3 x (30 s + 100
// ms) = 90.3 s before the player is told. The log text in handshakeTimeout spells out the 30
// seconds itself, so the two must change together.
constexpr Milliseconds handshakeTimeLimit = 30s;
constexpr Milliseconds silentReturnDelay = 200ms;

/// The value of `GameConfig::platform` for the portal that reaches the gateway through a proxy.
constexpr int proxiedPortal = 2;

// The body is a two-byte big-endian length and then the text: 15 characters here, so 00 0F and 17
// bytes in all.
Bytes handshakeRequest() {
    constexpr std::string_view text = "{extraInfo:'1'}";
    Bytes body;
    protocol::appendBigEndian(body, static_cast<std::uint16_t>(text.size()));
    body.insert(body.end(), text.begin(), text.end());
    return body;
}

void backToLogin() {
    ScreenManager::setCurrentScreen(std::nullopt);
    WindowManager::setCurrentWindow(std::nullopt);
}

} // namespace

void MessageManager::onCreate() {
    socket().registerHandler(MessageType::GC_HANDSHAKE, {this, &MessageManager::onHandshakeReply});
    ui::ViewNavigator::setGatewayProbe({this, &MessageManager::connected});
}

void MessageManager::initialize(std::string host, const std::vector<int>& ports, Callback<> onSuccess) {
    m_host = std::move(host);
    m_remainingPorts.assign(ports.begin(), ports.end());
    m_onSuccess = std::move(onSuccess);
    m_inited = true;
    tryConnect();
}

void MessageManager::tryConnect() {
    // Both timers belong to the attempt before; left running, one could skip a port or close the
    // new connection.
    m_retryTimer.stop();
    m_handshakeTimer.stop();
    m_handshakeSuccess = false;
    needShowTipMessage = true;

    // Each attempt removes its port from the list, so with two ports the third call ends up here.
    // An empty host ends here at once, with its ports untried.
    if (m_remainingPorts.empty() || m_host.empty()) {
        WindowManager::setLoadingState(false);
        ScreenManager::setLoadingState(false);
        showDisconnect("system.tipCloseServer.@text");
        return;
    }

    m_currentPort = m_remainingPorts.front();
    m_remainingPorts.pop_front();
    connect(m_host, m_currentPort);
    Log::log(this, "开始连接 host:", m_host, " port:", m_currentPort);
}

// Going through the timer lets the socket's callback return before the next connection is opened.
// The handshake timer stops first, so that it cannot fire during the pause.
void MessageManager::doTryConnect() {
    m_handshakeTimer.stop();
    m_retryTimer.start(retryDelay, {this, &MessageManager::tryConnect});
}

void MessageManager::onConnect() {
    Log::log(this, "连接成功!");
    handShake();
}

void MessageManager::onConnectFailed() {
    doTryConnect();
}

void MessageManager::onGarbled() {
    // Once hands are shaken the line was up, and its end is a loss like any other.
    if (m_handshakeSuccess)
        onDisConnect();
    else
        onConnectFailed();
}

void MessageManager::onDisConnect() {
    Log::log(this, "onDisConnect", "已和服务器断开连接。");
    onLineLost();
}

void MessageManager::lossContnect() {
    Log::log(this, "lossConnect", "已和服务器断开连接,请重新登录!");
    onLineLost();
}

void MessageManager::handShake() {
    // Before sending, so that a line that breaks at once takes the timer with it.
    m_handshakeTimer.start(handshakeTimeLimit, {this, &MessageManager::handshakeTimeout});

    if (const auto& settings = config::GameConfig::instance(); settings.platform == proxiedPortal)
        sendQQHead(settings.qqSendHead);
    sendPackage(MessageType::CG_HANDSHAKE2, handshakeRequest());
    Log::log(this, "开始握手");
}

void MessageManager::onHandshakeReply() {
    m_handshakeTimer.stop();
    // Set before the callback runs, so that a line lost while the callback is sending already
    // counts as the loss of a working one.
    m_handshakeSuccess = true;
    m_onSuccess();
}

void MessageManager::handshakeTimeout() {
    Log::log(this, "handshakeTimeout", "本次握手30秒超时断开。");
    // The silent line is closed before the next port is tried, because all attempts share one
    // socket.
    close();
    Log::log(this, "handshakeTimeout", "切换端口重连。");
    doTryConnect();
}

// Reached both when the peer closes the line and when something is sent without a connection.
void MessageManager::onLineLost() {
    if (m_handshakeSuccess)
        platform::EventLoop::instance().runWhenActive({this, &MessageManager::showLoginScreen});
    else
        doTryConnect();
}

void MessageManager::showLoginScreen() {
    // Comes before the reset below, as it reads the current screen to choose how to return.
    showDisconnect("system.tipDisconnect.@text");
    ScreenManager::setLoadingState(false);
    UIFaceManager::reset();
    NResponder::dispatch(ApplicationCMD::SETTING_WINDOW_LOGOUT_GAME);
    NResponder::dispatch(NetworkManager::PING_STOP);
}

// With alerts on, the login returns only once the player accepts, as there is no refusal to
// choose. With alerts off it returns by itself after 200 ms, unless the quick login is already
// showing; then nothing happens.
void MessageManager::showDisconnect(std::string_view textKey) {
    if (needShowTipMessage)
        TipManager::alert(LocaleManager::getString(textKey),
                          {.accept = {.callBack = backToLogin}, .hasRefuse = false});
    else if (ScreenManager::currentScreen() != ScreenType::QUICK_LOGIN_SCREEN)
        platform::EventLoop::instance().setTimeout(silentReturnDelay, backToLogin);
}

} // namespace ruvid::net
