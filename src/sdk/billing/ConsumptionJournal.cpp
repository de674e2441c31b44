#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::KeyValueStores;
using platform::Purchase;
using platform::StoreData;

namespace {

/// Purchases with an order number are kept by it, as the version before kept them. Those without one are kept
/// apart, where that version does not look: it would take their digests for order numbers.
struct Stores {
    std::string_view byOrder;
    std::string_view byToken;
};

constexpr Stores notedStores{.byOrder = "consuming", .byToken = "consumingByToken"};
constexpr Stores paidOutStores{.byOrder = "consumed", .byToken = "consumedByToken"};

using Entry = std::pair<PurchaseName, StoreData::Value>;

/// The version before kept an empty order number as paid out with the first purchase without one that it
/// credited, and so took every later one as paid. An empty key names no purchase.
std::vector<Entry> readStores(Stores stores) {
    std::vector<Entry> entries;
    const StoreData byOrder = KeyValueStores::instance().read(stores.byOrder);
    for (const auto& [orderId, value] : byOrder.entries())
        if (!orderId.empty())
            entries.emplace_back(PurchaseName{.orderId = orderId, .tokenDigest = {}}, value);
    const StoreData byToken = KeyValueStores::instance().read(stores.byToken);
    for (const auto& [digest, value] : byToken.entries())
        if (!digest.empty())
            entries.emplace_back(PurchaseName{.orderId = {}, .tokenDigest = digest}, value);
    return entries;
}

const std::string* productOf(const StoreData::Value& value) {
    const auto* itemId = std::get_if<std::string>(&value);
    return itemId && !itemId->empty() ? itemId : nullptr;
}

void setText(StoreData& byOrder, StoreData& byToken, const PurchaseName& name, std::string text) {
    if (name.orderId.empty())
        byToken.setText(name.tokenDigest, std::move(text));
    else
        byOrder.setText(name.orderId, std::move(text));
}

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    for (const auto& [name, value] : readStores(notedStores))
        if (const auto* itemId = std::get_if<std::string>(&value))
            m_ofEarlierRuns[name] = *itemId;
    for (const auto& [name, value] : readStores(paidOutStores))
        if (const std::string* itemId = productOf(value))
            m_paidOut[name] = *itemId;
        else if (!name.orderId.empty())
            m_settledBefore.insert(name.orderId);
}

void ConsumptionJournal::asked(const Purchase& purchase) {
    const PurchaseName name = PurchaseName::of(purchase);
    if (name.empty() || m_ofEarlierRuns.contains(name) || m_ofThisRun.contains(name) || isPaidOut(name) ||
        m_settledBefore.contains(name.orderId))
        return;
    m_ofThisRun[name] = purchase.itemId;
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::paidOut(const PurchaseName& name, const std::string& itemId) {
    if (name.empty())
        return;
    m_ofEarlierRuns.erase(name);
    m_ofThisRun.erase(name);
    m_settledBefore.erase(name.orderId);
    m_paidOut[name] = itemId;
    write();
}

std::vector<ConsumptionJournal::Owed> ConsumptionJournal::findOwed(const Purchases& listed) const {
    std::vector<PurchaseName> names;
    std::ranges::transform(listed, std::back_inserter(names), &PurchaseName::of);
    std::vector<Owed> owed;
    for (const auto& [name, itemId] : m_ofEarlierRuns)
        if (std::ranges::count(names, name) == 0)
            owed.push_back({.name = name, .itemId = itemId});
    return owed;
}

void ConsumptionJournal::write() const {
    StoreData notedByOrder;
    StoreData notedByToken;
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun})
        for (const auto& [name, itemId] : *entries)
            setText(notedByOrder, notedByToken, name, itemId);
    KeyValueStores::instance().write(notedStores.byOrder, std::move(notedByOrder));
    KeyValueStores::instance().write(notedStores.byToken, std::move(notedByToken));

    StoreData paidOutByOrder;
    StoreData paidOutByToken;
    for (const std::string& orderId : m_settledBefore)
        paidOutByOrder.setText(orderId, "");
    for (const auto& [name, itemId] : m_paidOut)
        setText(paidOutByOrder, paidOutByToken, name, itemId);
    KeyValueStores::instance().write(paidOutStores.byOrder, std::move(paidOutByOrder));
    KeyValueStores::instance().write(paidOutStores.byToken, std::move(paidOutByToken));
}

} // namespace ruvid::sdk
