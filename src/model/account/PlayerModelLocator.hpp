#pragma once

#include "framework/models/Model.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "protocol/Long.hpp"

#include <optional>

namespace ruvid::model {

/// The player's character with the archive service and in the chat.
class PlayerModelLocator : public Model, public Singleton<PlayerModelLocator> {
public:
    PlayerModelLocator() { isPersistant = true; }

    std::string name = "player";
    int level = 1;
    std::optional<double> gold;
    std::optional<std::int64_t> uid;
    protocol::Long roleUUID;
};

} // namespace ruvid::model

namespace ruvid {
using model::PlayerModelLocator;
}
