#pragma once

#include "framework/number/BigDecimal.hpp"
#include "framework/text/StringUtils.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::model {

/// A hired manager. The record stays in the save after a sale.
struct ManagerVO {
    int managerId = 0;
    /// The `PsCfgDirector` row with the skill, the picture and the grade.
    int templetId = 0;
    WorkerType managerType{};
    std::string managerName;
    /// When the cool-down ends; 0 for none.
    PersistentTime dueTime = 0;
    /// When the running skill ends; 0 for none.
    PersistentTime cdTime = 0;
    int nameId = 0;
    /// Travels in the archive, and is not saved.
    int soldFlag = 0;
    /// The price paid, of which a sale gives back a share.
    BigDecimal costValue;
};

} // namespace ruvid::model
