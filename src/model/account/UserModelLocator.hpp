#pragma once

#include "framework/models/Model.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "protocol/messages/User.hpp"

#include <optional>

namespace ruvid::model {

/// Who the game server says the player is. Empty until its answer to the sign-in arrives.
class UserModelLocator : public Model, public Singleton<UserModelLocator> {
public:
    UserModelLocator() { isPersistant = true; }

    std::optional<protocol::PsUserInfo> userInfo;
    std::optional<std::int64_t> uId;
};

} // namespace ruvid::model

namespace ruvid {
using model::UserModelLocator;
}
