#pragma once

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::protocol {
struct ScBizLoadArchived;
}

namespace ruvid::model {

/// Uploads the player's mines and managers to the game server, and takes them back from it.
/// The wallet, the bag and the ore in the boxes do not travel.
class BizSaveArchivedManager : public Singleton<BizSaveArchivedManager> {
public:
    void bizSaveArchived();

    /// Replaces all mines with the archived ones, in one save. An archive that is absent, incomplete,
    /// malformed or without a mine is logged, and changes nothing.
    void scBizLoadArchived(const protocol::ScBizLoadArchived& message);
};

} // namespace ruvid::model
