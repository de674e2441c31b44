/*
 * Works out from the game model which shaft comes next and how far its unlocking has got, storing
 * no progress of its own.
 */
#include "mine/nextshaft/NextShaft.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::mine {

std::optional<NextShaft> NextShaft::current() {
    const auto& world = GameWorldModelLocator::instance();
    const auto* row =
        config::RuvidMetadataManager::instance().getMineShaft(world.curContinentId, world.shaftCount() + 1);
    return row ? std::optional(NextShaft{world.curMinefiedld, world.level, row}) : std::nullopt;
}

NextShaft::State NextShaft::state() const {
    // Without an item to unlock it, a shaft needs no wait.
    if (row->unlockPropId() == 0)
        return State::Ready;
    // Zero means that no wait was started; it must be told apart from an end that has passed,
    // which means ready.
    if (GameWorldModelLocator::instance().mineUnlockTime == 0)
        return State::Locked;
    return secondsLeft() > 0 ? State::CountingDown : State::Ready;
}

std::int64_t NextShaft::secondsLeft() {
    return GameWorldModelLocator::instance().mineUnlockTime - StringUtils::getUtcTimes();
}

} // namespace ruvid::mine
