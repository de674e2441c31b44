#pragma once

#include "framework/text/StringUtils.hpp"

namespace ruvid::model {

/// Since when the player has been playing, and which of the shop's one-time offers they have bought.
struct GiftVO {
    /// The save has one such row.
    int id = 1;
    /// The first start; 0 before it has been noted.
    PersistentTime registTime = 0;
    /// A pack of the shop's gift area has been bought. Nothing clears this.
    bool isReceivedGift = false;
    bool isNewbieGiftReceived = false;
    bool chargeGift1Received = false;
    bool chargeGift2Received = false;
};

} // namespace ruvid::model
