#pragma once

#include "platform/services/Billing.hpp"

#include <map>

namespace ruvid::sdk {

/// Bridges the moment in which a purchase is nowhere: the store forgets it with the consumption, and the save
/// learns of it only with the credit.
///
/// So a verified purchase is noted in the save before the store is asked, and struck out in the very commit
/// that credits it. One that a later run finds noted, and no longer held, was consumed and is still owed.
class ConsumptionJournal {
public:
    using Purchases = platform::Billing::Purchases;

    /// Reads what earlier runs have left.
    ConsumptionJournal();

    /// The store is asked to consume a product, of which it holds `held` if the game knows the purchase. A
    /// purchase that is noted is committed at once. Only the product and the order number are kept, never the
    /// receipt.
    void asked(const std::string& itemId, const platform::Purchase* held);

    /// The store has consumed a product. Its purchase is struck out with the credit.
    void answered(const std::string& itemId);

    /// The store has refused a consumption, without saying which. The purchase that it would have consumed is
    /// still held, or gone for good; but another one that the store has consumed, and whose report is on its
    /// way, is owed. So an entry is struck out only when the refusal can be no other request's.
    void refused();

    /// Rides with the next commit.
    void strikeOut(const std::string& orderId);

    /// Settles what earlier runs have left, given the store's inventory. The purchases that are owed stay
    /// noted until they are struck out; those still held will be verified again.
    [[nodiscard]] Purchases findOwed(const Purchases& held);

private:
    /// A consumption that the store has not answered yet.
    struct Request {
        std::string itemId;
        /// The order that this request noted, or empty when it noted none.
        std::string noted;
    };

    void write() const;

    /// Products by order number.
    using Entries = std::map<std::string, std::string>;

    Entries m_ofEarlierRuns;
    Entries m_ofThisRun;

    /// In the order asked.
    std::vector<Request> m_underWay;
};

} // namespace ruvid::sdk
