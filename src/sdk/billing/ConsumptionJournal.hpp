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

    /// Commits at once. Only the product and the order number are kept, never the receipt.
    void note(const platform::Purchase& purchase);

    /// Rides with the next commit.
    void strikeOut(const std::string& orderId);

    /// For when the store refuses a consumption, which it does without saying which.
    void strikeOutThisRun();

    /// Settles what earlier runs have left, given the store's inventory. The purchases that are owed stay
    /// noted until they are struck out; those still held will be verified again.
    [[nodiscard]] Purchases findOwed(const Purchases& held);

private:
    void write() const;

    /// Products by order number.
    using Entries = std::map<std::string, std::string>;

    Entries m_ofEarlierRuns;
    Entries m_ofThisRun;
};

} // namespace ruvid::sdk
