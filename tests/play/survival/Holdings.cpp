/*
 * Puts the wallet, the mines, the number of managers and the bag of the running game into one
 * comparable value. A save is read by the same route: it is loaded into the game's singletons
 * first, and live() then describes them. The stream operators turn the value into text and back,
 * so that another process can read it.
 */
#include "play/survival/Holdings.hpp"

#include "model/GameWorldModelLocator.hpp"
#include "model/save/SQLlite.hpp"
#include "platform/files/Directories.hpp"
#include "world/rules/Mines.hpp"

#include <fmt/ranges.h>

#include <iomanip>
#include <iostream>

namespace ruvid::test {

namespace {

std::string describe(int id, const model::MineState& mine) {
    return fmt::format(
        "mine {}: prestige {}, levels {} {} {}, unlock {}, managers {} {} {}, waiting {} {} {}; ", id,
        mine.level, mine.ruvidLevels, mine.elevatorLevel, mine.haulerLevel, mine.mineUnlockTime,
        mine.ruvidManagerId, mine.elevatorManagerId, mine.haulerManagerId, mine.ruvidAwaitManagerIds,
        mine.elevatorAwaitManagerIds, mine.haulerAwaitManagerIds);
}

} // namespace

Holdings Holdings::live() {
    const auto& wallet = LoginModelLocator::instance();
    const auto& game = GameWorldModelLocator::instance();

    std::string goods;
    for (const auto& [id, record] : game.minefieldData)
        goods += describe(id, *world::Mines::stateOf(id));
    goods += fmt::format("{} managers; ", game.getManagerNum());
    for (const model::ItemVO& item : model::SQLlite::instance().loadItemsFromDB())
        goods += fmt::format("item {}: {} and {} s; ", item.templateID, item.count, item.totalTime);
    return {wallet.goldValue->toNumber(), wallet.moneyValue->toNumber(), std::move(goods)};
}

Holdings Holdings::savedIn(const std::filesystem::path& storage) {
    // The directory stays changed for the whole process after the return, and live() reads the
    // singletons that the load has filled.
    platform::Directories::instance().storage = storage;
    auto& game = GameWorldModelLocator::instance();
    game.loadPlayerData();
    // A load that brings no mines skips the set-up, and live() then describes a game without any.
    if (!game.minefieldData.empty())
        game.initData();
    return live();
}

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
    // fmt writes a double in the shortest form that reads back as the same number, so finite
    // balances still compare equal after the trip. The goods contain spaces and are quoted for
    // that reason.
    return out << fmt::format("{} {} ", holdings.cash, holdings.superCash) << std::quoted(holdings.goods);
}

std::istream& operator>>(std::istream& in, Holdings& holdings) {
    return in >> holdings.cash >> holdings.superCash >> std::quoted(holdings.goods);
}

} // namespace ruvid::test
