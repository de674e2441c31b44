#pragma once

#include "framework/text/StringUtils.hpp"

namespace ruvid::model {

/// One kind of item in the bag, and its effect if that is running.
struct ItemVO {
    /// The row in the save; 0 in a new record.
    int id = 0;
    int templateID = 0;
    PersistentTime startUseTime = 0;
    /// Seconds from the start.
    std::int64_t totalTime = 0;
    bool isActive = false;
    int count = 0;
};

} // namespace ruvid::model
