/*
 * Works out which prestige step a mine can take and carries that step out. of() reads the current
 * and the next table row once, while isOnOffer() reads the mine's state afresh, so a value kept
 * across a change of level stops offering itself. take() makes no such check, so ask isOnOffer()
 * first.
 */
#include "world/rules/Prestige.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "framework/number/NumberText.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"

namespace ruvid::world {

Prestige Prestige::of(const PsCfgMine& mine) {
    const auto& tables = config::RuvidMetadataManager::instance();
    const int level = GameWorldModelLocator::instance().minefieldData.at(mine.id()).level;
    const PsCfgMinePrestige* present = tables.getMinePrestige(mine.id(), level);
    // A missing row is logged and handed on as null, and isOnOffer() then answers false.
    if (!present)
        Log::error(nullptr, "minePrestige is null: mine", mine.id(), "level", level);
    return {&mine, present, tables.getMinePrestige(mine.id(), level + 1)};
}

bool Prestige::isOnOffer() const {
    if (!prest || !next)
        return false;
    const model::MineState* state = Mines::stateOf(mine->id());
    return state && state->level == prest->level();
}

bool Prestige::take() const {
    auto& wallet = LoginModelLocator::instance();
    // The charge comes before the credit and the reset, so a refusal leaves the mine and the bonus
    // untouched.
    if (!wallet.charge(Currency::Gold, price()))
        return false;
    wallet.credit(Currency::Money, bonus());
    NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Money);

    auto& game = GameWorldModelLocator::instance();
    game.rebirthMinefield(mine->id());
    game.enteMinefield(mine->id());
    NResponder::dispatch(ApplicationCMD::RELIVEWINDOW_ADHANDLER);
    return true;
}

std::string factorText(const PsCfgMinePrestige& level) {
    return numberToString(level.incomeFactor()) + "X";
}

} // namespace ruvid::world
