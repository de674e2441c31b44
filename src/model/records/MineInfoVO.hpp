#pragma once

#include "model/records/MineState.hpp"

namespace ruvid::model {

/// The saved record of one mine.
struct MineInfoVO : MineState {
    int minefiedId = 0;
    /// Ore that the elevator has brought up and the carriers have not yet taken.
    BigDecimal elevatorStorageVaule;
};

} // namespace ruvid::model
