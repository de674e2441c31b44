#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::KeyValueStores;
using platform::Purchase;
using platform::StoreData;

namespace {

/// Purchases kept by their order numbers, as the version before last kept them all, and those kept by the
/// digests of their tokens, where that version does not look: it would take them for order numbers.
struct Stores {
    std::string_view byOrder;
    std::string_view byToken;
};

constexpr Stores notedStores{.byOrder = "consuming", .byToken = "consumingByToken"};
constexpr Stores paidOutStores{.byOrder = "consumed", .byToken = "consumedByToken"};
/// The digest of the token of each purchase that the stores above keep by its order number.
constexpr std::string_view tokensStore = "purchaseTokens";

using Entry = std::pair<PurchaseName, StoreData::Value>;

/// An earlier version kept an empty order number as paid out with the first purchase without one that it
/// credited, and so took every later one as paid; and one of nothing but spaces for a real one. Neither names
/// a purchase.
std::vector<Entry> readStores(Stores stores) {
    const StoreData tokens = KeyValueStores::instance().read(tokensStore);
    const StoreData byOrder = KeyValueStores::instance().read(stores.byOrder);
    const StoreData byToken = KeyValueStores::instance().read(stores.byToken);
    std::vector<Entry> entries;
    for (const auto& [orderId, value] : byOrder.entries())
        if (PurchaseName::isOrderNumber(orderId))
            entries.emplace_back(
                PurchaseName{.orderId = orderId, .tokenDigest = tokens.text(orderId).value_or("")}, value);
    for (const auto& [digest, value] : byToken.entries())
        if (!digest.empty())
            entries.emplace_back(PurchaseName{.orderId = {}, .tokenDigest = digest}, value);
    return entries;
}

const std::string* productOf(const StoreData::Value& value) {
    const auto* itemId = std::get_if<std::string>(&value);
    return itemId && !itemId->empty() ? itemId : nullptr;
}

bool namesAny(const std::vector<PurchaseName>& names, const PurchaseName& name) {
    return std::ranges::any_of(names,
                               [&](const PurchaseName& other) { return name.isOfSamePurchase(other); });
}

std::vector<PurchaseName> namesOf(const platform::Billing::Purchases& purchases) {
    std::vector<PurchaseName> names;
    std::ranges::transform(purchases, std::back_inserter(names), &PurchaseName::of);
    return names;
}

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    for (const auto& [name, value] : readStores(notedStores))
        if (const auto* itemId = std::get_if<std::string>(&value))
            m_ofEarlierRuns.push_back({.name = name, .itemId = *itemId});
    for (const auto& [name, value] : readStores(paidOutStores))
        if (const std::string* itemId = productOf(value))
            m_paidOut.push_back({.name = name, .itemId = *itemId});
        else if (!name.orderId.empty())
            m_settledBefore.insert(name.orderId);
}

bool ConsumptionJournal::holds(const Entries& entries, const PurchaseName& name) {
    return std::ranges::any_of(entries,
                               [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
}

bool ConsumptionJournal::isPaidOut(const PurchaseName& name) const {
    return holds(m_paidOut, name);
}

void ConsumptionJournal::asked(const Purchase& purchase) {
    const PurchaseName name = PurchaseName::of(purchase);
    if (name.empty() || holds(m_ofEarlierRuns, name) || holds(m_ofThisRun, name) || isPaidOut(name) ||
        m_settledBefore.contains(name.orderId))
        return;
    m_ofThisRun.push_back({.name = name, .itemId = purchase.itemId});
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::paidOut(const PurchaseName& name, const std::string& itemId) {
    if (name.empty())
        return;
    for (Entries* noted : {&m_ofEarlierRuns, &m_ofThisRun})
        std::erase_if(*noted, [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
    m_settledBefore.erase(name.orderId);
    m_paidOut.push_back({.name = name, .itemId = itemId});
    write();
}

std::vector<ConsumptionJournal::Entry> ConsumptionJournal::owedAfter(const Purchases& listed) {
    const std::vector<PurchaseName> names = namesOf(listed);
    bool learned = false;
    for (Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (Entry& entry : *entries)
            for (const PurchaseName& name : names)
                if (entry.name.isOfSamePurchase(name))
                    learned = entry.name.learn(name) || learned;
    if (learned)
        write();

    std::vector<Entry> owed;
    std::ranges::copy_if(m_ofEarlierRuns, std::back_inserter(owed),
                         [&](const Entry& entry) { return !namesAny(names, entry.name); });
    return owed;
}

std::optional<PurchaseName> ConsumptionJournal::nameReported(const Purchase& reported,
                                                             const Purchases& listed) const {
    PurchaseName name = PurchaseName::of(reported);
    bool known = false;
    const auto learnFrom = [&](const PurchaseName& other) {
        if (name.isOfSamePurchase(other)) {
            name.learn(other);
            known = true;
        }
    };
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (const Entry& entry : *entries)
            learnFrom(entry.name);
    std::ranges::for_each(namesOf(listed), learnFrom);
    if (name.tokenDigest.empty() && !known)
        return std::nullopt;
    return name;
}

void ConsumptionJournal::write() const {
    StoreData tokens;
    const auto keep = [&](StoreData& byOrder, StoreData& byToken, const Entry& entry, bool byBoth) {
        const auto& [name, itemId] = entry;
        if (!name.orderId.empty()) {
            byOrder.setText(name.orderId, itemId);
            if (!name.tokenDigest.empty())
                tokens.setText(name.orderId, name.tokenDigest);
        }
        if (name.orderId.empty() || (byBoth && !name.tokenDigest.empty()))
            byToken.setText(name.tokenDigest, itemId);
    };

    StoreData notedByOrder;
    StoreData notedByToken;
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun})
        for (const Entry& entry : *entries)
            keep(notedByOrder, notedByToken, entry, false);

    StoreData paidOutByOrder;
    StoreData paidOutByToken;
    for (const std::string& orderId : m_settledBefore)
        paidOutByOrder.setText(orderId, "");
    for (const Entry& entry : m_paidOut)
        keep(paidOutByOrder, paidOutByToken, entry, true);

    auto& stores = KeyValueStores::instance();
    stores.write(notedStores.byOrder, std::move(notedByOrder));
    stores.write(notedStores.byToken, std::move(notedByToken));
    stores.write(paidOutStores.byOrder, std::move(paidOutByOrder));
    stores.write(paidOutStores.byToken, std::move(paidOutByToken));
    stores.write(tokensStore, std::move(tokens));
}

} // namespace ruvid::sdk
