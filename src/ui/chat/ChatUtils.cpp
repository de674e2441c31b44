/*
 * Turns a chat line into coloured markup for display, with a layout for each scope. formatMessage
 * escapes the content once and passes it on as finished markup, together with the title. The
 * layout functions escape the names, wrap them in private-chat links where that makes sense and
 * fill in the localized templates.
 */
#include "ui/chat/ChatUtils.hpp"

#include "engine/text/Markup.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/network/Address.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

using namespace ChatConsts;
using engine::escapeMarkup;

namespace {

/// What stays as it is when a whole URI is encoded, besides letters and digits.
constexpr std::string_view uriPunctuation = "!*'();/?:@&=+$,#";

std::string filled(std::string_view key, const auto&... values) {
    return StringUtil::substitute(LocaleManager::getString(key), values...);
}

bool isSystemName(const std::string& name) {
    return name == LocaleManager::getString("Chat.system.@text");
}

std::string addColor(std::string_view color, std::string_view markup) {
    return fmt::format(R"(<font color="{}">{}</font>)", color, markup);
}

// `name` is the raw name for the link target, `markup` the finished text to show. The player's own
// name and the system's name come back without a link, since neither can be chatted with.
std::string addPriveteLink(const std::string& name, const std::string& markup) {
    if (name == ChatIdentity::instance().name || isSystemName(name))
        return markup;
    const std::string target = platform::percentEncode("privatechat|" + name, uriPunctuation);
    // The encoding turns the bar into "%7C" but leaves characters such as "&" and "'" alone, so
    // the target still has to be escaped for the attribute.
    return fmt::format(R"(<a href="event:{}"><u>{}</u></a>)", escapeMarkup(target), markup);
}

std::string linkedName(const std::string& name) {
    return addPriveteLink(name, escapeMarkup(name));
}

std::string privateLine(const ChatLine& line, const std::string& title, const std::string& content) {
    const auto party = [](protocol::Long id, const std::string& other) {
        // Each side is compared with the player's id, and a match shows the localized word for
        // "you". When the player is the sender, the title is dropped along with the name.
        return id == ChatIdentity::instance().roleUUID ? LocaleManager::getString("Chat.you.@text") : other;
    };
    return filled("Chat.privateTalk.@text", party(line.fromRoleUUID, title + linkedName(line.fromRoleName)),
                  party(line.toRoleUUID, linkedName(line.toRoleName)), content);
}

std::string countryLine(const ChatLine& line, const std::string& title, const std::string& content) {
    const std::string sender = escapeMarkup(line.fromRoleName);
    // Both the name and the zero id are needed. A player who bears the system's name has an id of
    // their own and gets the player layout below.
    if (isSystemName(line.fromRoleName) && line.fromRoleUUID == protocol::Long())
        return addColor(COLOR_SYSTEM, sender + ": " + content);
    // An empty title adds no empty font element. The title goes in unescaped here and in the other
    // layouts, so it must arrive as markup.
    return (title.empty() ? "" : addColor(COLOR_SYSTEM, title)) +
           addPriveteLink(line.fromRoleName, addColor(COLOR_SYSTEM, sender)) + addColor(COLOR_SYSTEM, ": ") +
           addColor(COLOR_COUNTRY, content);
}

std::string worldLine(const ChatLine& line, const std::string& title, const std::string& content) {
    const std::string sender = title + linkedName(line.fromRoleName);
    // Country 0 means none, so it takes the template that has no place for a country number.
    return line.countryId == 0 ? filled("Chat.worldTalk2.@text", sender, content)
                               : filled("Chat.worldTalk.@text", line.countryId, sender, content);
}

} // namespace

std::optional<std::string> ChatUtils::formatMessage(const ChatLine& line, const std::string& titleStr) {
    const std::string content = escapeMarkup(line.content);
    switch (line.scope) {
    case CHAT_SCOPE_PRIVATE:
        return addColor(COLOR_PRIVATE, privateLine(line, titleStr, content));
    case CHAT_SCOPE_COUNTRY:
        // The prefix is coloured alone, because countryLine colours its own parts differently; the
        // other scopes wrap the whole line in one colour.
        return addColor(COLOR_COUNTRY, LocaleManager::getString("Chat.countryTalkPrefix.@text")) +
               countryLine(line, titleStr, content);
    case CHAT_SCOPE_WORLD:
        return addColor(COLOR_WORLD, worldLine(line, titleStr, content));
    case CHAT_SCOPE_SYSTEM:
        return addColor(COLOR_SYSTEM, filled("Chat.systemTalk.@text", content));
    }
    // Reached only by a value that is none of the four scopes, such as 3, a combination of two
    // bits.
    return std::nullopt;
}

} // namespace ruvid::ui
