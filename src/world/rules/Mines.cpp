/*
 * Joins the table of mines with the player's records in the game model to tell what is owned, for
 * sale or earned. stateOf is the test of ownership for standings, owned and unlock: it gives null
 * for a mine without a record. Nothing is cached, so each answer fits the model at the moment of
 * the call.
 */
#include "world/rules/Mines.hpp"

#include "config/tables/MetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"

namespace ruvid::world::Mines {

std::vector<Standing> standings() {
    using enum CityState;

    const auto& table = config::MetadataManager::instance().metadata().mineList;
    std::vector<Standing> result;
    std::size_t lastOwned = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const PsCfgMine& mine = table[row];
        if (mine.enabledFlag() == 0)
            continue;
        if (stateOf(mine.id())) {
            lastOwned = row;
            result.push_back({&mine, isCurrent(mine.id()) ? STATE_CURRENT : STATE_OPENED});
        } else {
            // Compares places in the table, not ids. With rows 0 and 1 owned, row 2 can be bought
            // and row 3 is closed.
            result.push_back({&mine, row == lastOwned + 1 ? STATE_WILLOPENED : STATE_CLOSED});
        }
    }
    return result;
}

std::vector<const PsCfgMine*> owned() {
    std::vector<const PsCfgMine*> mines;
    for (const Standing& standing : standings())
        if (stateOf(standing.mine->id()))
            mines.push_back(standing.mine);
    return mines;
}

bool isCurrent(int mineId) {
    return mineId == GameWorldModelLocator::instance().curMinefiedld;
}

const model::MineState* stateOf(int mineId) {
    const auto& game = GameWorldModelLocator::instance();
    const auto record = game.minefieldData.find(mineId);
    if (record == game.minefieldData.end())
        return nullptr;
    // The game object itself holds the live state of the current mine, so the record found above
    // serves only to prove ownership.
    if (isCurrent(mineId))
        return &game;
    return &record->second;
}

BigDecimal idleEarnings(const model::MineState& mine, double multiplier) {
    // A clock set back counts as no time: collected at 1000 and asked at 990 gives 0, not -10.
    const auto away = std::max<std::int64_t>(StringUtils::getUtcTimes() - mine.lastCollectTimeSeconds, 0);
    return mine.idleCashIps * (static_cast<double>(away) * multiplier);
}

BigDecimal price(const PsCfgMine& mine) {
    return toDecimal(mine.unlockPropNumber);
}

bool unlock(const PsCfgMine& mine) {
    // A mine already owned is a success without a charge, so a repeated call does not pay twice.
    if (stateOf(mine.id()))
        return true;
    if (!LoginModelLocator::instance().charge(Currency::Gold, price(mine)))
        return false;
    GameWorldModelLocator::instance().createNewPropertyVO(mine);
    return true;
}

} // namespace ruvid::world::Mines
