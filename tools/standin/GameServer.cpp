/*
 * Plays the game server for one player. `answer` takes a framed request apart, picks a handler by
 * its message id and lets `handle` parse the message. The handler returns a framed reply, or an
 * empty string for no reply. The tables are read once in the constructor and then only consulted,
 * while the player's state changes in the handlers for orders, archive and daily bonus, which call
 * `remember` after each change. Nothing here locks, so the caller has to let one call in at a
 * time.
 */
#include "standin/GameServer.hpp"

#include "platform/data/Crypto.hpp"
#include "platform/data/Zlib.hpp"
#include "platform/files/Files.hpp"
#include "standin/Framing.hpp"

#include <algorithm>
#include <ctime>

namespace standin {

namespace files = ruvid::platform;

namespace {

constexpr std::int64_t playerId = 10001;
constexpr int success = 0;
constexpr int failure = 1;
// A frame is a length of four bytes, an id of two, then the serialized message. The length counts
// the id and the message but not itself, so a reply with an empty message starts with the length
// 2.
constexpr std::size_t lengthSize = 4;
constexpr std::size_t idSize = 2;

std::string frame(MessageId id, const google::protobuf::MessageLite& message) {
    const std::string content = bigEndian(id, idSize) + message.SerializeAsString();
    return bigEndian(content.size(), lengthSize) + content;
}

bool parse(google::protobuf::MessageLite& message, std::string_view bytes) {
    return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Gives the digest as text, so a nested call hashes the text of the inner digest, not its raw
// bytes.
std::string md5(std::string_view text) {
    return ruvid::platform::md5Hex(ruvid::asBytes(text));
}

} // namespace

GameServer::GameServer(const std::filesystem::path& libraryFile, std::filesystem::path playerFile,
                       std::string signInSalt, std::function<void(const std::string&)> log)
    : m_playerFile(std::move(playerFile)), m_signInSalt(std::move(signInSalt)), m_log(std::move(log)) {
    // A library that cannot be read becomes empty input and ends in the same exception as a
    // damaged one. The daily rewards must not be empty, because `dayOfCycle` divides by their
    // number.
    const auto library = files::zlibDecompress(files::readFile(libraryFile).value_or(ruvid::Bytes()));
    if (!library || !parse(m_tables, ruvid::asText(*library)) || m_tables.dailyrewards().empty())
        throw files::FileError(libraryFile, "does not hold the game tables");

    if (m_playerFile.empty())
        return;
    // A file that cannot be read, as before the first save, leaves a new player with default
    // values. Only content that does not parse is an error.
    if (const auto player = files::readFile(m_playerFile); player && !parse(m_player, ruvid::asText(*player)))
        throw files::FileError(m_playerFile, "is damaged");
}

std::string GameServer::answer(std::string_view body) {
    // The size is tested first, because `substr` below throws when the body has fewer than six
    // bytes. The announced length must then fit exactly: a body of 10 bytes has to announce 6.
    if (body.size() < lengthSize + idSize || numberIn(body.substr(0, lengthSize)) != body.size() - lengthSize)
        return {};

    const std::string_view message = body.substr(lengthSize + idSize);
    switch (numberIn(body.substr(lengthSize, idSize))) {
    case CS_USER_SIGN_UP:
        return handle(&GameServer::signUp, message);
    case CS_USER_SIGN_IN:
        return handle(&GameServer::signIn, message);
    case CS_USER_SOCIAL_CONNECT:
        return handle(&GameServer::connectSocial, message);
    case CS_PAYMENT_CREATE_ORDER:
        return handle(&GameServer::createOrder, message);
    case CS_PAYMENT_VERIFY_RECEIPT:
        return handle(&GameServer::verifyReceipt, message);
    case CS_BIZ_SAVE_ARCHIVED:
        return handle(&GameServer::saveArchive, message);
    case CS_BIZ_LOAD_ARCHIVED:
        return handle(&GameServer::loadArchive, message);
    case CS_DAILY_BONUS_INFO:
        return handle(&GameServer::showDailyBonus, message);
    case CS_DAILY_BONUS_COLLECT:
        return handle(&GameServer::collectDailyBonus, message);
    default:
        return {};
    }
}

// `Request` is deduced from the handler's parameter, so the switch in `answer` need not name
// message types. A message that does not parse never reaches its handler.
template <typename Request>
std::string GameServer::handle(std::string (GameServer::*handler)(const Request&), std::string_view message) {
    Request request;
    return parse(request, message) ? (this->*handler)(request) : std::string();
}

// Stores nothing and ignores the request: whoever signs up gets the id that `signIn` gives as
// well.
std::string GameServer::signUp(const CsUserSignUp&) {
    ScUserSignUp reply;
    reply.mutable_userinfo()->set_id(playerId);
    return frame(SC_USER_SIGN_UP, reply);
}

std::string GameServer::signIn(const CsUserSignIn& request) {
    // Nothing of the request goes into the line, its password least of all.
    if (request.username().empty()) {
        m_log("A sign-in without a user name is refused.");
        return {};
    }
    if (request.password() != md5(md5(request.username() + m_signInSalt))) {
        m_log(
            "A sign-in is refused: its password is not the credential made with the settings' sign-in salt.");
        return {};
    }
    ScUserSignIn reply;
    reply.mutable_userinfo()->set_id(playerId);
    reply.mutable_userinfo()->set_username(request.username());
    return frame(SC_USER_SIGN_IN, reply);
}

// Sends the connection data back as it came, without keeping it.
std::string GameServer::connectSocial(const CsUserSocialConnect& request) {
    ScUserSocialConnect reply;
    *reply.mutable_conndatainfo() = request.conndatainfo();
    return frame(SC_USER_SOCIAL_CONNECT, reply);
}

// Both the product and its provider have to match an entry of the tables. Without a match, the
// reply says failure and no order is added.
std::string GameServer::createOrder(const CsPaymentCreateOrder& request) {
    const auto product = std::ranges::find_if(m_tables.storeproducts(), [&](const auto& candidate) {
        return candidate.productid() == request.productid() && candidate.providerid() == request.providerid();
    });

    ScPaymentCreateOrder reply;
    reply.set_resultcode(failure);
    if (product != m_tables.storeproducts().end()) {
        PsPaymentOrderInfo& order = *m_player.add_orders();
        // The size already includes the new order, so ids count from 1. The first order gets the
        // id "1" and the payload "order-1", which `verifyReceipt` looks for later.
        order.set_id(std::to_string(m_player.orders_size()));
        order.set_productid(product->productid());
        order.set_providerid(product->providerid());
        order.set_providerproductid(product->providerproductid());
        order.set_developerpayload("order-" + order.id());
        remember();

        reply.set_resultcode(success);
        *reply.mutable_orderinfo() = order;
    }
    return frame(SC_PAYMENT_CREATE_ORDER, reply);
}

// The request's `orderid` is compared with the developer payload, such as "order-1", not with the
// order's own id. The order is left unchanged, so the same request gets the same answer again.
std::string GameServer::verifyReceipt(const CsPaymentVerifyReceipt& request) {
    const auto order =
        std::ranges::find(m_player.orders(), request.orderid(), &PsPaymentOrderInfo::developerpayload);
    const bool hasDataAndSignature = request.receiptinfo_size() == 2;

    ScPaymentVerifyReceipt reply;
    reply.set_resultcode(failure);
    if (order != m_player.orders().end() && hasDataAndSignature) {
        reply.set_resultcode(success);
        *reply.mutable_orderinfo() = *order;
    }
    return frame(SC_PAYMENT_VERIFY_RECEIPT, reply);
}

// The new archive replaces the old one as a whole. A request without one gets no reply and leaves
// the stored archive as it is.
std::string GameServer::saveArchive(const CsBizSaveArchived& request) {
    if (!request.has_archivedinfo())
        return {};
    *m_player.mutable_archive() = request.archivedinfo();
    remember();
    return frame(SC_BIZ_SAVE_ARCHIVED, ScBizSaveArchived());
}

std::string GameServer::loadArchive(const CsBizLoadArchived&) {
    ScBizLoadArchived reply;
    // Before the first save, the reply goes out without the field, so that a missing archive
    // differs from an empty one.
    if (m_player.has_archive())
        *reply.mutable_archivedinfo() = m_player.archive();
    return frame(SC_BIZ_LOAD_ARCHIVED, reply);
}

std::string GameServer::showDailyBonus(const CsDailyBonusInfo&) {
    ScDailyBonusInfo reply;
    for (const Tables::DailyReward& reward : m_tables.dailyrewards()) {
        PsDailyBonusItemInfo& item = *reply.add_itemlist();
        item.set_templateid(reward.id());
        item.set_daynumber(reward.days());
        item.set_propid(reward.bonuspropid());
        // The tables hold this quantity as text. `std::stod` throws when the text does not begin
        // with a number.
        item.set_propnumber(std::stod(reward.bonuspropnumber()));
    }
    reply.set_daynumber(dayOfCycle());
    // The status is 1 while today's reward can still be collected, and 0 afterwards.
    reply.set_statuscode(canCollect());
    return frame(SC_DAILY_BONUS_INFO, reply);
}

// The day asked for must be the one that `showDailyBonus` reports, and a second request on the
// same day changes nothing. There is no reply in either case; the game sees the result when it
// asks for the bonus again.
std::string GameServer::collectDailyBonus(const CsDailyBonusCollect& request) {
    if (canCollect() && request.daynumber() == dayOfCycle()) {
        m_player.set_rewardscollected(m_player.rewardscollected() + 1);
        m_player.set_lastcollectiondate(today());
        remember();
    }
    return {};
}

// Numbers the days since 1970 by the local clock, so that the number changes at local midnight. At
// 23:00 UTC on day 0 with an offset of two hours, (82800 + 7200) / 86400 gives day 1. The days
// from `passDays` come on top.
int GameServer::today() const {
    constexpr std::time_t secondsPerDay = 24 * 60 * 60;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>((now + local.tm_gmtoff) / secondsPerDay) + m_daysPassed;
}

// A new player's last date is 0, so the first reward is available at once.
bool GameServer::canCollect() const {
    return today() > m_player.lastcollectiondate();
}

int GameServer::dayOfCycle() const {
    // A reward that has been collected stays today's until midnight. A day that was missed costs nothing.
    const int behind = m_player.rewardscollected() - (canCollect() ? 0 : 1);
    return behind % m_tables.dailyrewards_size() + 1;
}

// Writes the whole player each time, so a handler must finish its changes before it calls this.
void GameServer::remember() const {
    if (!m_playerFile.empty())
        files::writeFile(m_playerFile, ruvid::asBytes(m_player.SerializeAsString()));
}

} // namespace standin
