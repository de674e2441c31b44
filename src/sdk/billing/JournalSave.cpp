#include "sdk/billing/JournalSave.hpp"

#include "platform/storage/KeyValueStores.hpp"

#include <map>

namespace ruvid::sdk {

using platform::KeyValueStores;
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
/// The order number of each purchase that they keep by its digest alone, since it shares the number.
constexpr std::string_view ordersStore = "purchaseOrders";

using Read = std::pair<PurchaseName, StoreData::Value>;

/// An earlier version kept an empty order number as paid out with the first purchase without one that it
/// credited, and so took every later one as paid; and one of nothing but spaces for a real one. Neither names
/// a purchase.
std::vector<Read> readStores(Stores stores) {
    const StoreData tokens = KeyValueStores::instance().read(tokensStore);
    const StoreData orders = KeyValueStores::instance().read(ordersStore);
    const StoreData byOrder = KeyValueStores::instance().read(stores.byOrder);
    const StoreData byToken = KeyValueStores::instance().read(stores.byToken);
    std::vector<Read> entries;
    for (const auto& [orderId, value] : byOrder.entries())
        if (PurchaseName::isOrderNumber(orderId))
            entries.emplace_back(
                PurchaseName{.orderId = orderId, .tokenDigest = tokens.text(orderId).value_or("")}, value);
    for (const auto& [digest, value] : byToken.entries()) {
        std::string orderId = orders.text(digest).value_or("");
        if (!digest.empty())
            entries.emplace_back(
                PurchaseName{.orderId = PurchaseName::isOrderNumber(orderId) ? std::move(orderId) : "",
                             .tokenDigest = digest},
                value);
    }
    return entries;
}

const std::string* productOf(const StoreData::Value& value) {
    const auto* itemId = std::get_if<std::string>(&value);
    return itemId && !itemId->empty() ? itemId : nullptr;
}

/// The order numbers that purchases with different tokens share.
std::set<std::string> sharedOrderNumbers(const JournalSave::Content& content) {
    std::map<std::string, std::set<std::string>> digests;
    for (const JournalSave::Entries* entries : {&content.noted, &content.paidOut})
        for (const auto& [name, itemId] : *entries)
            if (!name.orderId.empty() && !name.tokenDigest.empty())
                digests[name.orderId].insert(name.tokenDigest);
    std::set<std::string> shared;
    for (const auto& [orderId, ofOrder] : digests)
        if (ofOrder.size() > 1)
            shared.insert(orderId);
    return shared;
}

/// Writes the stores of one kind, and the links between the two names of each purchase that they keep.
class Writer {
public:
    explicit Writer(const JournalSave::Content& content) : m_shared(sharedOrderNumbers(content)) {}

    /// A purchase paid out goes under both of its names, since the version before names a copy by its order
    /// number where it shows one, and by the digest only where it does not.
    void keep(Stores stores, const JournalSave::Entries& entries, bool underBoth) {
        StoreData& byOrder = m_stores[stores.byOrder];
        StoreData& byToken = m_stores[stores.byToken];
        for (const auto& [name, itemId] : entries) {
            const bool shared = m_shared.contains(name.orderId) && !name.tokenDigest.empty();
            if (!name.orderId.empty() && !shared) {
                byOrder.setText(name.orderId, itemId);
                if (!name.tokenDigest.empty())
                    m_stores[tokensStore].setText(name.orderId, name.tokenDigest);
            }
            if (name.orderId.empty() || shared || (underBoth && !name.tokenDigest.empty()))
                byToken.setText(name.tokenDigest, itemId);
            if (shared)
                m_stores[ordersStore].setText(name.tokenDigest, name.orderId);
        }
    }

    void settled(const std::set<std::string>& orderIds) {
        for (const std::string& orderId : orderIds)
            m_stores[paidOutStores.byOrder].setText(orderId, "");
    }

    void write() {
        for (const std::string_view name : {notedStores.byOrder, notedStores.byToken, paidOutStores.byOrder,
                                            paidOutStores.byToken, tokensStore, ordersStore})
            KeyValueStores::instance().write(name, std::move(m_stores[name]));
    }

private:
    const std::set<std::string> m_shared;
    std::map<std::string_view, StoreData> m_stores;
};

} // namespace

JournalSave::Content JournalSave::read() {
    Content content;
    for (const auto& [name, value] : readStores(notedStores))
        if (const auto* itemId = std::get_if<std::string>(&value))
            content.noted.push_back({.name = name, .itemId = *itemId});
    for (const auto& [name, value] : readStores(paidOutStores))
        if (const std::string* itemId = productOf(value))
            content.paidOut.push_back({.name = name, .itemId = *itemId});
        else if (!name.orderId.empty())
            content.settledBefore.insert(name.orderId);
    return content;
}

void JournalSave::write(const Content& content) {
    Writer writer(content);
    writer.keep(notedStores, content.noted, false);
    writer.settled(content.settledBefore);
    writer.keep(paidOutStores, content.paidOut, true);
    writer.write();
}

} // namespace ruvid::sdk
