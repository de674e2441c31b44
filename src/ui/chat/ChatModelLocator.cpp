/*
 * Keeps the recent chat lines, the names of other players seen in them, the player's sent lines
 * and the black list. Every incoming line passes through addChatMessage, which tests it against
 * the black list, stores it and notes its sender. A change to the black list is saved and
 * announced, but lines already held stay; only the first initedHandler call filters them again.
 * Masked words are read when first needed and then kept.
 */
#include "ui/chat/ChatModelLocator.hpp"

#include "engine/text/Utf8.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/storage/StoreData.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <fmt/chrono.h>

#include <algorithm>
#include <locale>

namespace ruvid::ui {

using namespace ChatConsts;
using protocol::Long;

namespace {

constexpr std::string_view blackListKey = "chatblacklist";

bool contains(const ChatModelLocator::Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool isOtherPlayer(std::string_view name) {
    return !name.empty() && name != ChatIdentity::instance().name;
}

// Works on whole code points, so letters beyond ASCII are raised too. std::locale throws
// std::runtime_error on a system without the "C.UTF-8" locale.
std::u32string upperCase(std::string_view text) {
    const std::locale unicode("C.UTF-8");
    std::u32string characters = engine::decodeUtf8(text);
    for (char32_t& character : characters)
        character = std::toupper(static_cast<wchar_t>(character), unicode);
    return characters;
}

std::string localTimeText() {
    const auto now = std::chrono::floor<std::chrono::seconds>(platform::Clock::instance().local());
    // The clock reading is already local time; gmtime splits it into fields without shifting it by
    // a time zone again.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(now.time_since_epoch().count()));
}

} // namespace

void ChatModelLocator::onCreate() {
    ModelStoreable::onCreate();
    setDefaultChatContent();
}

void ChatModelLocator::setDefaultChatContent() {
    for (const char* key : {"Chat.notice1.@text", "Chat.notice2.@text", "Chat.notice3.@text"})
        addChatMessage({.content = LocaleManager::getString(key),
                        .fromRoleName = LocaleManager::getString("Chat.system.@text"),
                        .scope = CHAT_SCOPE_SYSTEM});
}

bool ChatModelLocator::addChatMessage(ChatLine line) {
    if (isRefused(line))
        return false;

    // Taken before the line is moved away. A zero id leaves the name empty, which keeps the system
    // out of the list of players.
    const std::string sender = line.fromRoleUUID == Long() ? "" : line.fromRoleName;
    m_chatList.push_back(std::move(line));
    // Lines come in one at a time, so removing a single one is enough to hold the limit.
    if (m_chatList.size() > MAX_CHATLINE)
        m_chatList.erase(m_chatList.begin());

    if (isOtherPlayer(sender) && !isInChatPlayerList(sender)) {
        quietly(chatPlayerList).push_back(sender);
        updateProperty(&ChatModelLocator::chatPlayerList);
    }
    return true;
}

bool ChatModelLocator::isRefused(const ChatLine& line) const {
    // That leaves private and country lines with a real sender. For these the receiver counts too,
    // so a line that the player sends to a blacklisted name is refused as well.
    const bool exempt = line.showForce || line.scope == CHAT_SCOPE_WORLD || line.scope == CHAT_SCOPE_SYSTEM ||
                        line.fromRoleUUID == Long();
    return !exempt && (isInBlackList(line.fromRoleName) || isInBlackList(line.toRoleName));
}

void ChatModelLocator::initedHandler() {
    if (std::exchange(m_inited, true))
        return;
    m_showingOld = true;
    // The list is emptied before the loop, because addChatMessage appends to the same member.
    // Lines refused this time are gone for good, and the rest keep their order.
    for (ChatLine& line : std::exchange(m_chatList, {}))
        addChatMessage(std::move(line));
    m_showingOld = false;
}

bool ChatModelLocator::isInBlackList(std::string_view name) const {
    return contains(*blackList, name);
}

bool ChatModelLocator::isInChatPlayerList(std::string_view name) const {
    return contains(*chatPlayerList, name);
}

void ChatModelLocator::addBlackList(const Names& nameList) {
    for (const std::string& name : nameList) {
        // Empty names, the player's own name and names already listed are passed over, so the list
        // gains no duplicates here and is not saved for nothing.
        if (!isOtherPlayer(name) || isInBlackList(name))
            continue;
        quietly(blackList).push_back(name);
        blackListChanged();
    }
}

// Every occurrence of a name is erased, and the list is saved once for each name that was really
// there.
void ChatModelLocator::removeBlackList(const Names& nameList) {
    // A copy, since the list to remove may be the black list itself.
    for (const std::string& name : Names(nameList))
        if (std::erase(quietly(blackList), name) > 0)
            blackListChanged();
}

void ChatModelLocator::blackListChanged() {
    SystemManager::saveModel(*this);
    updateProperty(&ChatModelLocator::blackList);
}

void ChatModelLocator::addChatSendMessage(std::string content) {
    m_chatSendList.push_back({std::move(content), localTimeText()});
}

std::string ChatModelLocator::getChatSendMessage(int index) const {
    const auto count = std::ssize(m_chatSendList);
    if (index >= 0 || count == 0)
        return {};
    // The remainder is zero or negative here, since C++ rounds the division toward zero. With 3
    // lines, -1 gives 2 + 0 = 2, the latest; -3 gives 2 - 2 = 0, the oldest; -4 gives 2 + 0 = 2
    // again.
    return m_chatSendList[count - 1 + (index + 1) % count].content;
}

bool ChatModelLocator::checkInvalid(std::string_view content) {
    // The optional tells "not read yet" from "read, but no words". The words are upper-cased once
    // here, so only the content needs converting at each call.
    if (!m_maskedWords) {
        const std::string words = LocaleManager::getString("Chat.maskValue.@text");
        std::ranges::transform(StringUtil::split(words, ':'), std::back_inserter(m_maskedWords.emplace()),
                               upperCase);
    }
    return std::ranges::any_of(*m_maskedWords, [text = upperCase(content)](const std::u32string& word) {
        // An empty word, such as one between two colons, would be found in every text and must be
        // skipped.
        return !word.empty() && text.find(word) != std::u32string::npos;
    });
}

void ChatModelLocator::load(const platform::StoreData& data) {
    const std::string stored = data.text(blackListKey).value_or("");
    const auto names = StringUtil::split(stored, ',');
    setProperty(&ChatModelLocator::blackList, Names(names.begin(), names.end()));
}

void ChatModelLocator::save(platform::StoreData& data) {
    // The key and the comma must match those in load, which splits the stored text back into
    // names.
    data.setText(blackListKey, StringUtil::join(*blackList, ","));
}

} // namespace ruvid::ui
