#pragma once

#include "model/records/ContinentVO.hpp"
#include "model/records/ManagerVO.hpp"
#include "model/records/MineInfoVO.hpp"
#include "protocol/messages/Archive.hpp"

#include <map>

namespace ruvid::model {

class GameWorldModelLocator;

/// The records that an archive stands for.
struct ArchivedRecords {
    std::map<int, ContinentVO> regions;
    std::map<int, MineInfoVO> mines;
    std::vector<ManagerVO> managers;
};

/// From the game's records. A mine or a manager whose record is missing is left out.
protocol::PsArchivedInfo buildArchive(const GameWorldModelLocator& world);

/// Touches nothing. Throws `std::runtime_error` for an archive that is incomplete, malformed or has no mine,
/// that lists a mine twice or names a region or mine that the tables lack, or puts a manager in two places.
ArchivedRecords readArchive(const protocol::PsArchivedInfo& archive);

} // namespace ruvid::model
