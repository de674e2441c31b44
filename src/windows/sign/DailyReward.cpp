/*
 * Works out from the server's answer whether a sign-in reward is due, and carries out its
 * collection. dueBy checks the answer and the item table before it builds a reward; SignWindow
 * holds that reward until the button is pressed, and then calls collect.
 */
#include "windows/sign/DailyReward.hpp"

#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "net/senders/DailyBonusSender.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "windows/shop/ShopTables.hpp"

#include <algorithm>
#include <ranges>

namespace ruvid::windows {

using protocol::PsDailyBonusItemInfo;
using protocol::ScDailyBonusInfo;

namespace {

constexpr int superCashId = 3000;

} // namespace

// The span points into answer.itemList and copies nothing, so the answer must outlive it. Of 20
// records it covers the first 14, of 5 all five.
std::span<const PsDailyBonusItemInfo> DailyReward::cycleOf(const ScDailyBonusInfo& answer) {
    return {answer.itemList.data(), std::min<std::size_t>(answer.itemList.size(), cycleDays)};
}

std::optional<DailyReward> DailyReward::dueBy(const ScDailyBonusInfo& answer) {
    const auto cycle = cycleOf(answer);
    // Searched from the back, so that of two records for the same day the later one counts.
    const auto lastFirst = cycle | std::views::reverse;
    const auto today = std::ranges::find_if(lastFirst, [&](const PsDailyBonusItemInfo& record) {
        return record.dayNumber() == answer.dayNumber();
    });
    // The test for the end has to stand before today->amount(), because the end iterator must not
    // be dereferenced.
    if (answer.statusCode() == 0 || answer.dayNumber() < 1 || answer.dayNumber() > cycleDays ||
        today == lastFirst.end() || today->amount() <= 0)
        return std::nullopt;
    if (const protocol::PsCfgProp* item = ShopTables::item(today->propId()))
        return DailyReward(answer.dayNumber(), *item, today->amount());
    return std::nullopt;
}

// Meant to run once per reward: the object keeps no record of having been collected, so
// SignWindow::collect withdraws its offer before calling this.
void DailyReward::collect() const {
    net::DailyBonusSender::send_CsDailyBonusCollect(m_day);
    // Super cash is a currency of the account and gets its own bubble; any other item goes to the
    // item model.
    if (m_item->id() == superCashId) {
        LoginModelLocator::instance().credit(Currency::Money, m_amount);
        TipManager::bubble(LocaleManager::getString("Sign.hdcjxj.@text") + std::to_string(m_amount));
    } else {
        ItemModelLocator::instance().addItem(*m_item, m_amount);
    }
}

} // namespace ruvid::windows
