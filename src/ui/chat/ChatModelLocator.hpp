#pragma once

#include "framework/models/ModelStoreable.hpp"
#include "ui/chat/ChatLine.hpp"

#include <optional>

namespace ruvid::ui {

/// The last lines of the chat, the players met in it, the lines that the player sent, and a stored black list
/// of names that the player does not want to hear from.
class ChatModelLocator : public ModelStoreable<ChatModelLocator> {
public:
    using Names = std::vector<std::string>;

    struct SentLine {
        std::string content;
        std::string time;
    };

    ChatModelLocator() : ModelStoreable("chatconfig") {}

    /// False when the black list refuses the line. It never refuses a world line or one of the system.
    bool addChatMessage(ChatLine line);

    /// Adds the three notices.
    void setDefaultChatContent();

    /// At the first call, puts the held lines through the present black list.
    void initedHandler();

    [[nodiscard]] bool isInBlackList(std::string_view name) const;
    [[nodiscard]] bool isInChatPlayerList(std::string_view name) const;
    void addBlackList(const Names& nameList);
    void removeBlackList(const Names& nameList);

    void addChatSendMessage(std::string content);

    /// Counts back from -1, the latest, and wraps around. Empty for any other index.
    [[nodiscard]] std::string getChatSendMessage(int index) const;

    /// Whether the text holds a masked word, in whatever letter case.
    [[nodiscard]] bool checkInvalid(std::string_view content);

    /// Screens call this when they close. There is no tip to close while the game has no chat view.
    void closeChatTip() {}

    /// Oldest first.
    [[nodiscard]] const std::vector<ChatLine>& chatList() const { return m_chatList; }
    [[nodiscard]] const std::vector<SentLine>& chatSendList() const { return m_chatSendList; }

    /// For a view that hears of a new player: true while `initedHandler` offers the old lines.
    [[nodiscard]] bool isShowingOldMsg() const { return m_showingOld; }

    void load(const platform::StoreData& data) override;
    void save(platform::StoreData& data) override;

    Property<Names> blackList;
    Property<Names> chatPlayerList;

protected:
    void onCreate() override;

private:
    [[nodiscard]] bool isRefused(const ChatLine& line) const;
    void blackListChanged();

    std::vector<ChatLine> m_chatList;
    std::vector<SentLine> m_chatSendList;
    std::optional<std::vector<std::u32string>> m_maskedWords;
    bool m_showingOld = false;
    bool m_inited = false;
};

} // namespace ruvid::ui
