#pragma once

#include "platform/services/Billing.hpp"
#include "sdk/billing/PurchaseName.hpp"

#include <map>
#include <set>

namespace ruvid::sdk {

/// Bridges the moment in which a purchase is nowhere: the store forgets it with the consumption, and the save
/// learns of it only with the credit.
///
/// So a verified purchase is noted in the save before the store is asked to consume it, and struck out in the
/// very commit that credits it. One that a later run finds noted, and no longer listed, was consumed and is
/// still owed; or the store has taken it back, which it does not tell apart.
///
/// Only a credit settles an order: it is kept as paid out, in the same commit, so that neither a listing that
/// still names it nor a report of its consumption pays it out again. No other word of the store settles
/// anything, since a listing may be stale and a refusal may pass.
///
/// Each purchase goes by its `PurchaseName`. One that has none is never noted nor kept as paid out: only the
/// report of its consumption credits it.
class ConsumptionJournal {
public:
    using Purchases = platform::Billing::Purchases;

    struct Owed {
        PurchaseName name;
        std::string itemId;
    };

    /// Reads what earlier runs have left.
    ConsumptionJournal();

    /// The store is about to be asked to consume the purchase. Unless it is noted or settled already, it is
    /// noted and committed at once. Only the product and the name are kept, never the receipt.
    void asked(const platform::Purchase& purchase);

    [[nodiscard]] bool isPaidOut(const PurchaseName& name) const { return m_paidOut.contains(name); }

    /// Rides with the next commit, which has to be the credit's.
    void paidOut(const PurchaseName& name, const std::string& itemId);

    /// The purchases that earlier runs have noted and the store's listing no longer names. They stay noted
    /// until they are paid out; those still listed will be verified again.
    [[nodiscard]] std::vector<Owed> findOwed(const Purchases& listed) const;

private:
    void write() const;

    /// Products by purchase.
    using Entries = std::map<PurchaseName, std::string>;

    Entries m_ofEarlierRuns;
    Entries m_ofThisRun;
    Entries m_paidOut;

    /// Orders that an earlier version kept as settled without their product: it settled those that it had
    /// credited, and also some that the store had refused to consume for the moment. So they are noted no
    /// more, which could make a debt of a stale listing; but a consumption that the store reports pays out.
    std::set<std::string> m_settledBefore;
};

} // namespace ruvid::sdk
