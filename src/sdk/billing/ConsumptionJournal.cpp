#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::KeyValueStores;
using platform::Purchase;

namespace {

constexpr std::string_view storeName = "consuming";
constexpr std::string_view settledStoreName = "consumed";

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    const platform::StoreData data = KeyValueStores::instance().read(storeName);
    for (const auto& [orderId, value] : data.entries())
        if (const auto* itemId = std::get_if<std::string>(&value))
            m_ofEarlierRuns[orderId] = *itemId;
    const platform::StoreData settled = KeyValueStores::instance().read(settledStoreName);
    for (const auto& [orderId, value] : settled.entries())
        m_settled.insert(orderId);
}

void ConsumptionJournal::asked(const std::string& itemId, const Purchase* held) {
    Request& request = m_underWay.emplace_back(Request{.itemId = itemId, .noted = {}});
    if (!held || isNoted(held->orderId) || m_settled.contains(held->orderId))
        return;
    request.noted = held->orderId;
    m_ofThisRun[held->orderId] = held->itemId;
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::answered(const std::string& itemId) {
    if (const auto request = std::ranges::find(m_underWay, itemId, &Request::itemId);
        request != m_underWay.end())
        m_underWay.erase(request);
}

void ConsumptionJournal::refused() {
    if (m_underWay.empty())
        return;
    const Request request = m_underWay.front();
    if (std::ranges::count(m_underWay, request) < std::ssize(m_underWay))
        return;
    m_underWay.erase(m_underWay.begin());
    if (!request.noted.empty())
        strikeOut(request.noted);
}

void ConsumptionJournal::strikeOut(const std::string& orderId) {
    m_ofEarlierRuns.erase(orderId);
    m_ofThisRun.erase(orderId);
    m_settled.insert(orderId);
    write();
}

ConsumptionJournal::Purchases ConsumptionJournal::findOwed(const Purchases& listed) {
    Purchases owed;
    for (const auto& [orderId, itemId] : m_ofEarlierRuns) {
        const bool isListed = std::ranges::count(listed, orderId, &Purchase::orderId) > 0;
        if (!isListed && std::ranges::count(m_underWay, itemId, &Request::itemId) == 0)
            owed.push_back({.itemId = itemId, .orderId = orderId});
    }
    return owed;
}

bool ConsumptionJournal::isNoted(const std::string& orderId) const {
    return m_ofEarlierRuns.contains(orderId) || m_ofThisRun.contains(orderId);
}

void ConsumptionJournal::write() const {
    platform::StoreData data;
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun})
        for (const auto& [orderId, itemId] : *entries)
            data.setText(orderId, itemId);
    KeyValueStores::instance().write(storeName, std::move(data));

    platform::StoreData settled;
    for (const std::string& orderId : m_settled)
        settled.setText(orderId, "");
    KeyValueStores::instance().write(settledStoreName, std::move(settled));
}

} // namespace ruvid::sdk
