#pragma once

#include <vector>

namespace ruvid::model {

/// A region of the world.
struct ContinentVO {
    /// The row in the save; 0 in a new record.
    int id = 0;
    int templateId = 0;
    /// The ids of its mines, in the order they were opened.
    std::vector<int> openMineInfos;
};

} // namespace ruvid::model
