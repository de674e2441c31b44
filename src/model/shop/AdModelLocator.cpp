/*
 * Keeps the end time of the shown mine's ad boost and derives the income factor and the count-down
 * text from it. Boosts themselves live in the mine records: extendBoost and forgetSpentBoost
 * change them through the world model, and setTimes brings the shown mine's times in here.
 */
#include "model/shop/AdModelLocator.hpp"

#include "config/constants/ClockType.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/clocks/TimerManager.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <algorithm>

namespace ruvid::model {

double AdModelLocator::getValue() const {
    return m_end > StringUtils::getUtcTimes() ? boostFactor : 1;
}

std::int64_t AdModelLocator::getSpeedupLeftTime(const MineState& mine) {
    return std::max<std::int64_t>(
        mine.adStartTimeSecond + mine.adLeftTimeSeconds - StringUtils::getUtcTimes(), 0);
}

void AdModelLocator::extendBoost(int minefieldId) {
    auto& world = GameWorldModelLocator::instance();
    const auto record = world.minefieldData.find(minefieldId);
    if (record == world.minefieldData.end())
        return;

    const MineState& mine = record->second;
    const PersistentTime now = StringUtils::getUtcTimes();
    // The stored seconds are the whole length since the start, not what is left. A second video
    // one hour into a 4-hour boost keeps the start and stores 8 hours, so 7 remain. From 20 hours,
    // one more reaches 24, which is not below the limit, so a full 24 hours begin now.
    if (getSpeedupLeftTime(mine) == 0)
        world.setAdBoost(minefieldId, now, boostPerVideo);
    else if (const int length = mine.adLeftTimeSeconds + boostPerVideo; length < longestBoost)
        world.setAdBoost(minefieldId, mine.adStartTimeSecond, length);
    else
        world.setAdBoost(minefieldId, now, longestBoost);
}

void AdModelLocator::forgetSpentBoost() {
    auto& world = GameWorldModelLocator::instance();
    // The first test spares a write for a mine that has no boost to clear.
    if (world.adLeftTimeSeconds > 0 && getSpeedupLeftTime(world) == 0)
        world.setAdBoost(world.curMinefiedld, 0, 0);
}

void AdModelLocator::setTimes(PersistentTime start, int seconds) {
    // Set before the early return, so that a cleared boost (0, 0) also puts getValue back to 1.
    m_end = start + seconds;
    if (start <= 0 || seconds <= 0) {
        stopCountDown();
        return;
    }
    // The clock only gives the beat: what is left is read off the wall clock, which also runs while we do
    // not.
    TimerManager::addClock(ClockType::CLOCK_AD_LEFT_TIME, seconds)
        ->registCallBack({}, {this, &AdModelLocator::tick});
}

void AdModelLocator::tick() {
    const std::int64_t left = m_end - StringUtils::getUtcTimes();
    if (left <= 0) {
        stopCountDown();
        return;
    }
    const std::string text = StringUtils::secondToString(left);
    gameWorldCallback(text);
    windowCallback(text);
}

void AdModelLocator::stopCountDown() {
    TimerManager::stop(ClockType::CLOCK_AD_LEFT_TIME);
    gameWorldCallback(LocaleManager::getString("system.promoteBtn.@text"));
}

} // namespace ruvid::model
