#pragma once

#include "platform/services/Billing.hpp"

#include <map>
#include <set>

namespace ruvid::sdk {

/// Bridges the moment in which a purchase is nowhere: the store forgets it with the consumption, and the save
/// learns of it only with the credit.
///
/// So a verified purchase is noted in the save before the store is asked, and struck out in the very commit
/// that credits it. One that a later run finds noted, and no longer held, was consumed and is still owed.
///
/// What an earlier run noted, this one never strikes out on a word that may only mean that the purchase is
/// consumed already: a listing that still names it may be stale, and a refusal is what the store says of a
/// purchase that is gone. It stays noted until this run's own consumption of it succeeds, or until a listing
/// no longer names it while no consumption of its product is under way.
class ConsumptionJournal {
public:
    using Purchases = platform::Billing::Purchases;

    /// Reads what earlier runs have left.
    ConsumptionJournal();

    /// The store is asked to consume a product, of which it holds `held` if the game knows the purchase. A
    /// purchase that is noted is committed at once. Only the product and the order number are kept, never the
    /// receipt. One that is noted already, or settled, is not noted again.
    void asked(const std::string& itemId, const platform::Purchase* held);

    /// The store has consumed a product. Its purchase is struck out with the credit.
    void answered(const std::string& itemId);

    /// The store has refused a consumption, without saying which. The purchase that it would have consumed is
    /// still held, or gone for good; but another one that the store has consumed, and whose report is on its
    /// way, is owed. So a request is retired, and its entry struck out, only when the refusal can be no other
    /// request's. An entry of an earlier run is never struck out here: its own consumption may have gone
    /// through with the run that asked for it.
    void refused();

    /// Rides with the next commit. The order is settled for good.
    void strikeOut(const std::string& orderId);

    /// Settles what earlier runs have left, given the store's listing. The purchases that are owed stay noted
    /// until they are struck out; those still listed will be verified again.
    [[nodiscard]] Purchases findOwed(const Purchases& listed);

private:
    /// A consumption that the store has not answered yet.
    struct Request {
        std::string itemId;
        /// The order that this request noted, or empty when it noted none.
        std::string noted;

        bool operator==(const Request&) const = default;
    };

    [[nodiscard]] bool isNoted(const std::string& orderId) const;
    void write() const;

    /// Products by order number.
    using Entries = std::map<std::string, std::string>;

    Entries m_ofEarlierRuns;
    Entries m_ofThisRun;

    /// In the order asked.
    std::vector<Request> m_underWay;

    /// Credited, or refused as gone, in this run or an earlier one: a listing that names one of them again is
    /// stale, and noting it would make a debt of a purchase that has been paid out.
    std::set<std::string> m_settled;
};

} // namespace ruvid::sdk
