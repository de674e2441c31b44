#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::KeyValueStores;
using platform::Purchase;

namespace {

constexpr std::string_view storeName = "consuming";

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    const platform::StoreData data = KeyValueStores::instance().read(storeName);
    for (const auto& [orderId, value] : data.entries())
        if (const auto* itemId = std::get_if<std::string>(&value))
            m_ofEarlierRuns[orderId] = *itemId;
}

void ConsumptionJournal::note(const Purchase& purchase) {
    m_ofThisRun[purchase.orderId] = purchase.itemId;
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::strikeOut(const std::string& orderId) {
    m_ofEarlierRuns.erase(orderId);
    m_ofThisRun.erase(orderId);
    write();
}

void ConsumptionJournal::strikeOutThisRun() {
    m_ofThisRun.clear();
    write();
}

ConsumptionJournal::Purchases ConsumptionJournal::findOwed(const Purchases& held) {
    Purchases owed;
    for (const auto& [orderId, itemId] : Entries(m_ofEarlierRuns)) {
        if (std::ranges::count(held, orderId, &Purchase::orderId) > 0)
            strikeOut(orderId);
        else
            owed.push_back({.itemId = itemId, .orderId = orderId});
    }
    return owed;
}

void ConsumptionJournal::write() const {
    platform::StoreData data;
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun})
        for (const auto& [orderId, itemId] : *entries)
            data.setText(orderId, itemId);
    KeyValueStores::instance().write(storeName, std::move(data));
}

} // namespace ruvid::sdk
