/*
 * Gathers the rows of the manager, mine and shop headers into one message, with one repeated field
 * for each table. Rows point to one another by plain numbers such as mineId, so following one
 * means searching the other list.
 */
#pragma once

#include "protocol/tables/ManagerRows.hpp"
#include "protocol/tables/MineRows.hpp"
#include "protocol/tables/ShopRows.hpp"

namespace ruvid::protocol {

/// All game tables, each in the order of the file.
struct PsCfgMetadataLibrary {
    static constexpr TypeName typeName{"metadata", "PsCfgMetadataLibrary"};

    Repeated<1, "formulaList", PsCfgFormula> formulaList;
    Repeated<2, "envPairList", PsCfgEnvPair> envPairList;
    Repeated<3, "continentList", PsCfgContinent> continentList;
    Repeated<4, "mineList", PsCfgMine> mineList;
    Repeated<5, "minePrestigeList", PsCfgMinePrestige> minePrestigeList;
    Repeated<6, "mineShaftList", PsCfgMineShaft> mineShaftList;
    // Row order carries meaning: with rows of one type beginning at levels 1 and 10, level 9 still
    // belongs to the first.
    Repeated<7, "workplaceBoostList", PsCfgWorkplaceBoost> workplaceBoostList;
    Repeated<8, "directorList", PsCfgDirector> directorList;
    // Number 9 is skipped, so a field's number is not its position.
    Repeated<10, "directorNameList", PsCfgDirectorName> directorNameList;
    Repeated<11, "propList", PsCfgProp> propList;
    Repeated<12, "propPackList", PsCfgPropPack> propPackList;
    Repeated<13, "paymentProductList", PsCfgPaymentProduct> paymentProductList;
    Repeated<14, "shopGoodsList", PsCfgShopGoods> shopGoodsList;
    Repeated<15, "socialPaymentProductList", PsCfgSocialPaymentProduct> socialPaymentProductList;
    Repeated<16, "dailyReward", PsCfgDailyReward> dailyReward;
};

} // namespace ruvid::protocol
