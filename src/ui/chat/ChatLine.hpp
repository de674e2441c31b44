#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "protocol/Long.hpp"
#include "ui/chat/ChatConsts.hpp"

namespace ruvid::ui {

struct ChatLine {
    std::string content;
    std::string fromRoleName;

    /// Zero for the system.
    protocol::Long fromRoleUUID;
    ChatConsts::Scope scope = ChatConsts::CHAT_SCOPE_WORLD;

    /// Of a private line.
    std::string toRoleName;
    protocol::Long toRoleUUID;

    /// The sender's country; 0 for none.
    int countryId = 0;

    /// The black list never refuses such a line.
    bool showForce = false;
};

/// Who the player is in the chat. The player's record, in a higher layer, refers to these fields.
struct ChatIdentity : Singleton<ChatIdentity> {
    std::string name = "player";
    protocol::Long roleUUID;
};

} // namespace ruvid::ui
