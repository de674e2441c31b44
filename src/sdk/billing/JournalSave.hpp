#pragma once

#include "sdk/billing/PurchaseName.hpp"

#include <set>
#include <vector>

namespace ruvid::sdk {

/// A purchase as the journal keeps it: its name and its product, never its receipt.
struct JournalEntry {
    PurchaseName name;
    std::string itemId;
};

/// Where the `ConsumptionJournal` keeps its notes and the purchases paid out in the save, laid out so that
/// the version before reads them as its own.
///
/// That version keeps a purchase by its order number where a copy shows one, with the digest of its token
/// beside it, and by the digest alone where the copy shows no number; a purchase paid out under both. It
/// keeps one digest for each order number, so two purchases that share a number, as a store's fault or a
/// replayed order can make them, go here by their digests alone, with their number kept apart where no
/// earlier version looks. So that version tells them apart by their tokens, as this one does.
class JournalSave {
public:
    using Entries = std::vector<JournalEntry>;

    struct Content {
        Entries noted;
        Entries paidOut;
        /// Orders that an earlier version kept as settled without their product.
        std::set<std::string> settledBefore;
    };

    [[nodiscard]] static Content read();
    static void write(const Content& content);
};

} // namespace ruvid::sdk
