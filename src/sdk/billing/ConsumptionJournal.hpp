#pragma once

#include "platform/services/Billing.hpp"
#include "sdk/billing/JournalSave.hpp"

#include <map>
#include <optional>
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
/// Each purchase goes by its `PurchaseName`, and the journal learns its token and its order number from every
/// listed copy that shows both. One that has neither cannot be noted nor kept as paid out: the report of its
/// consumption alone credits it, and a crash before that report loses it.
///
/// `JournalSave` keeps all this where the version before reads it. A note or an order paid out that an
/// earlier version kept by the number alone is known here by that number, until a listed copy shows it with
/// the token, or is the only copy that it can be (`learnTokensOfNumbersOnly`). What cannot be had: the
/// version before takes a blank order number for a real one, so it misses the note of such a purchase and may
/// credit it twice; and where copies disagree it gives one purchase two names whatever it reads.
class ConsumptionJournal {
public:
    using Purchases = platform::Billing::Purchases;
    using Entry = JournalEntry;

    /// Reads what earlier runs have left.
    ConsumptionJournal();

    /// The store is about to be asked to consume the purchase. Unless it is noted or settled already, it is
    /// noted and committed at once. Only the product and the name are kept, never the receipt.
    void asked(const platform::Purchase& purchase);

    [[nodiscard]] bool isPaidOut(const PurchaseName& name) const;

    /// Rides with the next commit, which has to be the credit's. Strikes every note of the purchase, also
    /// where it was paid out before, as under another copy's name.
    void paidOut(const PurchaseName& name, const std::string& itemId);

    /// Learns what the listing shows of the purchases that the journal knows, and gives those that earlier
    /// runs have noted and it no longer names. They stay noted until they are paid out; those still listed
    /// will be verified again.
    [[nodiscard]] std::vector<Entry> owedAfter(const Purchases& listed);

    /// The purchase that a report of a consumption stands for, as this journal and the listing know it. None
    /// when the game cannot tell: its receipt shows no token, no purchase that the game knows has its order
    /// number, and the report may be of a noted purchase, which its note pays.
    [[nodiscard]] std::optional<PurchaseName> nameReported(const platform::Purchase& reported,
                                                           const Purchases& listed);

private:
    using Entries = JournalSave::Entries;

    [[nodiscard]] static bool holds(const Entries& entries, const PurchaseName& name);
    [[nodiscard]] bool knows(const PurchaseName& name) const;
    [[nodiscard]] bool takesUnnamedConsumption(const platform::Purchase& reported);
    [[nodiscard]] bool forgetTokenShownElsewhere(const PurchaseName& copy);
    [[nodiscard]] bool learnFrom(const std::vector<PurchaseName>& listed);
    [[nodiscard]] bool learnTokensOfNumbersOnly(const Purchases& listed,
                                                const std::vector<PurchaseName>& names);
    void write() const;

    // An honest journal holds a note or two and one or two entries for each purchase ever paid out, so a
    // search from end to end is as quick as any.
    Entries m_ofEarlierRuns;
    Entries m_ofThisRun;
    Entries m_paidOut;

    /// What the store has been asked to consume in this run, each purchase once however often its receipt is
    /// verified: those that have a name, and of each product the digests of the receipts of those that have
    /// none and are not yet paid out. The store reports a consumption only to the run that asked for it.
    Entries m_namedAsked;
    std::map<std::string, std::set<std::string>, std::less<>> m_unnamedAsked;

    /// Orders that an earlier version kept as settled without their product: it settled those that it had
    /// credited, and also some that the store had refused to consume for the moment. So they are noted no
    /// more, which could make a debt of a stale listing; but a consumption that the store reports pays out.
    std::set<std::string> m_settledBefore;
};

} // namespace ruvid::sdk
