#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::KeyValueStores;
using platform::Purchase;

namespace {

constexpr std::string_view storeName = "consuming";
constexpr std::string_view paidOutStoreName = "consumed";

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    const platform::StoreData data = KeyValueStores::instance().read(storeName);
    for (const auto& [orderId, value] : data.entries())
        if (const auto* itemId = std::get_if<std::string>(&value))
            m_ofEarlierRuns[orderId] = *itemId;
    const platform::StoreData paidOut = KeyValueStores::instance().read(paidOutStoreName);
    for (const auto& [orderId, value] : paidOut.entries())
        if (const auto* itemId = std::get_if<std::string>(&value); itemId && !itemId->empty())
            m_paidOut[orderId] = *itemId;
        else
            m_settledBefore.insert(orderId);
}

void ConsumptionJournal::asked(const Purchase& purchase) {
    const std::string& orderId = purchase.orderId;
    if (orderId.empty() || m_ofEarlierRuns.contains(orderId) || m_ofThisRun.contains(orderId) ||
        isPaidOut(orderId) || m_settledBefore.contains(orderId))
        return;
    m_ofThisRun[orderId] = purchase.itemId;
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::paidOut(const Purchase& purchase) {
    m_ofEarlierRuns.erase(purchase.orderId);
    m_ofThisRun.erase(purchase.orderId);
    m_settledBefore.erase(purchase.orderId);
    m_paidOut[purchase.orderId] = purchase.itemId;
    write();
}

ConsumptionJournal::Purchases ConsumptionJournal::findOwed(const Purchases& listed) const {
    Purchases owed;
    for (const auto& [orderId, itemId] : m_ofEarlierRuns)
        if (std::ranges::count(listed, orderId, &Purchase::orderId) == 0)
            owed.push_back({.itemId = itemId, .orderId = orderId});
    return owed;
}

void ConsumptionJournal::write() const {
    platform::StoreData data;
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun})
        for (const auto& [orderId, itemId] : *entries)
            data.setText(orderId, itemId);
    KeyValueStores::instance().write(storeName, std::move(data));

    platform::StoreData paidOut;
    for (const std::string& orderId : m_settledBefore)
        paidOut.setText(orderId, "");
    for (const auto& [orderId, itemId] : m_paidOut)
        paidOut.setText(orderId, itemId);
    KeyValueStores::instance().write(paidOutStoreName, std::move(paidOut));
}

} // namespace ruvid::sdk
