#pragma once

#include "framework/models/Model.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "ui/chat/ChatLine.hpp"

#include <optional>

namespace ruvid::model {

/// The player's character with the archive service and in the chat.
class PlayerModelLocator : public Model, public Singleton<PlayerModelLocator> {
public:
    PlayerModelLocator() { isPersistant = true; }

    std::string& name = ui::ChatIdentity::instance().name;
    int level = 1;
    std::optional<double> gold;
    std::optional<std::int64_t> uid;
    protocol::Long& roleUUID = ui::ChatIdentity::instance().roleUUID;
};

} // namespace ruvid::model

namespace ruvid {
using model::PlayerModelLocator;
}
