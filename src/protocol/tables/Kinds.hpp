#pragma once

namespace ruvid::protocol {

/// The three kinds of station. A manager and a level band each belong to one.
enum class WorkerType {
    RUVID = 1,      ///< A shaft and its miners.
    HAULER = 2,     ///< The warehouse and its carriers.
    ELEVATORER = 3, ///< The elevator.
};

/// What a manager's skill changes while it runs.
enum class DirectorEffectType {
    SPEED = 1,           ///< Walking, and the elevator's travel.
    DEPRECIATE = 2,      ///< The price of upgrades.
    LOADINGSPEED = 3,    ///< Digging and loading.
    LOADINGCAPACITY = 4, ///< The load of the elevator or of a carrier.
};

/// What an item does.
enum class PePropType {
    PT_FIRST = 0,
    PT_BOOST = 1,
    PT_INSTANT_CASH = 2,
    PT_SUPER_CASH = 3,
    PT_CASH = 4,
    PT_GIFT_PACK = 7,
    PT_PAYMENT_PRODUCT = 8,
};

/// The list of the shop that shows an item.
enum class PePropCategory2 {
    PC2_FIRST = 0,
    PC2_BOOST = 100,
    PC2_INSTANT_CASH = 200,
    PC2_SUPER_CASH = 300,
    PC2_CASH = 400,
    PC2_GIFT_PACK_PERPETUAL = 701,
    PC2_GIFT_PACK_NOVICE = 702, ///< Offered while the player is new.
    PC2_GIFT_PACK_RANDOM = 703, ///< Offered one a day after that.
    PC2_PAYMENT_PRODUCT = 800,
};

/// The section that goods belong to.
enum class PeShopCategory1 {
    SC1_FIRST = 0,
    SC1_PAYMENT = 1,
    SC1_BOOST = 2, ///< The only section that the super-cash shop lists.
    SC1_SKILL = 3,
    SC1_WORKPLACE = 4,
};

/// Who takes a payment or vouches for an account.
enum class PeSocialProvider {
    INTRA = 0,
    PLENRO = 1,
    PLENROQQ = 2,
    QQ = 3,
    PLENRO188WAN = 4,
    PLENROIFENG = 5,
    OPENPLENRO = 6,
    WAN360 = 8,
    FACEBOOK = 10,
    GOOGLE_IAB = 11,
};

} // namespace ruvid::protocol

namespace ruvid {
using protocol::DirectorEffectType;
using protocol::WorkerType;
} // namespace ruvid
