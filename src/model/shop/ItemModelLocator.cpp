/*
 * Holds the bag in memory, writes each changed entry to the save, and works out the income
 * multiplier from the boosts in it. Adding and using both look up an entry by its template id,
 * change it and pass it to store(). A boost's running time is kept in the same entry as its count,
 * so an entry stays in the list when its count falls to 0. getSpeedValue is more than a getter: it
 * ends spent boosts and refills the list and the time that speedItems and speedLastTime return.
 */
#include "model/shop/ItemModelLocator.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/ProgressSaver.hpp"
#include "model/save/SQLlite.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

#include <algorithm>

namespace ruvid::model {

using protocol::PePropType;
using protocol::PsCfgProp;

namespace {

const PsCfgProp* itemRow(int templateId) {
    return config::RuvidMetadataManager::instance().getItemById(templateId);
}

PersistentTime endOf(const ItemVO& boost) {
    return boost.startUseTime + boost.totalTime;
}

void startOrExtend(ItemVO& boost, int seconds) {
    const PersistentTime now = StringUtils::getUtcTimes();
    // A boost that still runs keeps its start and grows: started at 1000 for 600 seconds and used
    // again at 1300, it lasts 1200 and ends at 2200. Used at 1700 instead, it starts afresh there
    // and ends at 2300.
    if (boost.startUseTime <= 0 || now > endOf(boost)) {
        boost.startUseTime = now;
        boost.totalTime = 0;
    }
    boost.totalTime += seconds;
    boost.isActive = true;
}

void store(const ItemVO& entry) {
    SQLlite::instance().updateItem(entry);
    ProgressSaver::saveSoon();
}

} // namespace

ItemModelLocator::ItemModelLocator() : m_items(SQLlite::instance().loadItemsFromDB()) {}

// The pointer goes into the vector, so it holds only until the next entry is added.
ItemVO* ItemModelLocator::find(int templateId) {
    const auto entry = std::ranges::find(m_items, templateId, &ItemVO::templateID);
    return entry == m_items.end() ? nullptr : &*entry;
}

int ItemModelLocator::countOf(int templateId) const {
    const auto entry = std::ranges::find(m_items, templateId, &ItemVO::templateID);
    return entry == m_items.end() ? 0 : entry->count;
}

void ItemModelLocator::addItem(const PsCfgProp& item, int count) {
    ItemVO* entry = find(item.id());
    if (!entry)
        entry = &m_items.emplace_back(ItemVO{.templateID = item.id()});
    // The sum is made in 64 bits, so the addition cannot overflow before it is narrowed.
    entry->count = toInt32(std::int64_t{entry->count} + count);
    store(*entry);
    TipManager::bubble(LocaleManager::getString("ShopGoldListItem.hddj.@text") + item.name());
}

void ItemModelLocator::addItemByID(int templateId, int count) {
    if (const PsCfgProp* item = itemRow(templateId)) {
        addItem(*item, count);
        NResponder::dispatch(ApplicationCMD::ITEM_USE, config::ItemSource::ItemReceived, templateId);
    }
}

void ItemModelLocator::useItem(const PsCfgProp& item) {
    ItemVO* entry = find(item.id());
    if (!entry || entry->count <= 0) {
        TipManager::bubble(
            StringUtil::substitute(LocaleManager::getString("ShopGoldListItem.djbcz.@text"), item.name()));
    } else if (item.funcType() == PePropType::PT_BOOST) {
        startOrExtend(*entry, parseInt(item.funcParam1()));
        --entry->count;
        store(*entry);
    } else if (item.funcType() == PePropType::PT_INSTANT_CASH) {
        // The item is taken and stored before the money is credited.
        --entry->count;
        store(*entry);
        LoginModelLocator::instance().credit(Currency::Gold, instantCash(item));
        NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Gold);
    }
}

void ItemModelLocator::useItemByID(int templateId) {
    if (const PsCfgProp* item = itemRow(templateId))
        useItem(*item);
}

double ItemModelLocator::getSpeedValue(bool isonline) {
    m_speedItems.clear();
    m_speedLastTime = 0;
    const PersistentTime now = StringUtils::getUtcTimes();
    double sum = 0;

    for (ItemVO& entry : m_items) {
        // Inactive entries skip the table lookup, and an active one whose row is unknown is passed
        // over unchanged.
        const PsCfgProp* item = entry.isActive ? itemRow(entry.templateID) : nullptr;
        if (!item || item->funcType() != PePropType::PT_BOOST)
            continue;
        const BoostScope scope = scopeOf(*item);
        // A clock that has been set back to before the start ends a timed boost as well.
        if (scope == BoostScope::Timed && (now < entry.startUseTime || now > endOf(entry))) {
            // Only the identity and the count survive; the start, the length and the active flag
            // return to their defaults, so the next use starts a new boost.
            entry = {.id = entry.id, .templateID = entry.templateID, .count = entry.count};
            store(entry);
            continue;
        }
        // Online income leaves out the offline boosts and the other way round; timed ones count on
        // both sides.
        if (scope == (isonline ? BoostScope::Offline : BoostScope::Online))
            continue;

        const bool isEndless = scope == BoostScope::Offline || scope == BoostScope::Online;
        // Here 0 means that no end has been noted yet, so the first timed boost sets it and later
        // ones can only lower it. Endless boosts have no end to compare.
        if (const auto left = endOf(entry) - now;
            !isEndless && (m_speedLastTime == 0 || left < m_speedLastTime))
            m_speedLastTime = left;
        // Boosts add up instead of multiplying: 2 and 3 give 5, and 10 while the ad boost doubles
        // it.
        sum += parseInt(item->funcParam2());
        m_speedItems.push_back(entry);
    }
    return (sum == 0 ? 1 : sum) * AdModelLocator::instance().getValue();
}

BoostScope ItemModelLocator::scopeOf(const PsCfgProp& boost) {
    return static_cast<BoostScope>(parseInt(boost.funcParam3()));
}

BigDecimal ItemModelLocator::getAllDps() {
    BigDecimal sum;
    for (const auto& [id, mine] : GameWorldModelLocator::instance().minefieldData)
        sum += mine.idleCashIps;
    return sum;
}

BigDecimal ItemModelLocator::instantCash(const PsCfgProp& item) {
    // With an idle income of 10, 60 seconds, no item boost and the ad boost running, this pays 10
    // * 2 * 60 * 2 = 2400 times activeFactor. A parameter that is not a number pays 0. The call to
    // getSpeedValue also refreshes the list of counted boosts, for the online side.
    const double seconds = parseNumber(item.funcParam1()).value_or(0);
    // The ad factor is part of the multiplier, and counts once more on purpose.
    return getAllDps() *
           (MineEconomy::activeFactor * getSpeedValue() * seconds * AdModelLocator::instance().getValue());
}

} // namespace ruvid::model
