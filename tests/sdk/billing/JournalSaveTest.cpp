#include "sdk/billing/JournalSave.hpp"

#include "platform/data/Crypto.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/storage/KeyValueStores.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace ruvid::test {
namespace {

using sdk::JournalEntry;
using sdk::JournalSave;
using sdk::PurchaseName;

constexpr auto pack = "com.plovix.ruvid.2500";

PurchaseName nameOf(std::string orderId, std::string_view token) {
    return {.orderId = std::move(orderId),
            .tokenDigest = token.empty() ? "" : platform::sha256Hex(asBytes(token))};
}

/// What the version before makes of the journal's stores: a purchase kept by its order number has the digest
/// of `purchaseTokens` beside it, one kept by its digest has no number, and a purchase paid out needs its
/// product.
struct AsTheVersionBeforeReadsIt {
    std::vector<PurchaseName> noted;
    std::vector<PurchaseName> paidOut;

    AsTheVersionBeforeReadsIt() {
        const auto& stores = platform::KeyValueStores::instance();
        const platform::StoreData tokens = stores.read("purchaseTokens");
        for (const auto& [names, byOrder, byToken] : {std::tuple{&noted, "consuming", "consumingByToken"},
                                                      {&paidOut, "consumed", "consumedByToken"}}) {
            const platform::StoreData numbered = stores.read(byOrder);
            for (const auto& [orderId, value] : numbered.entries())
                if (PurchaseName::isOrderNumber(orderId) && std::get<std::string>(value) != "")
                    names->push_back({.orderId = orderId, .tokenDigest = tokens.text(orderId).value_or("")});
            const platform::StoreData unnumbered = stores.read(byToken);
            for (const auto& [digest, value] : unnumbered.entries())
                names->push_back({.orderId = {}, .tokenDigest = digest});
        }
    }

    static bool names(const std::vector<PurchaseName>& names, const PurchaseName& copy) {
        return std::ranges::any_of(names,
                                   [&](const PurchaseName& name) { return name.isOfSamePurchase(copy); });
    }
};

class JournalSaveTest : public DeviceTest {};

/// Notes and purchases paid out with order numbers, without them, and two of each kind under one number with
/// the other kind's purchase, as a store's fault or a replayed order gives them.
const JournalSave::Content content{
    .noted = {{nameOf("GPA.1", "tok-a"), pack},
              {nameOf("GPA.1", "tok-b"), pack},
              {nameOf("", "tok-c"), pack},
              {nameOf("GPA.4", "tok-d"), pack}},
    .paidOut = {{nameOf("GPA.1", "tok-e"), pack},
                {nameOf("GPA.6", "tok-f"), pack},
                {nameOf("", "tok-g"), pack}},
    .settledBefore = {"GPA.9"},
};

TEST_F(JournalSaveTest, ReadsBackEveryPurchaseWithBothItsNames) {
    JournalSave::write(content);
    const JournalSave::Content read = JournalSave::read();

    for (const auto& [written, readBack] :
         {std::pair{&content.noted, &read.noted}, std::pair{&content.paidOut, &read.paidOut}}) {
        for (const JournalEntry& entry : *written)
            EXPECT_EQ(std::ranges::count_if(*readBack,
                                            [&](const JournalEntry& other) {
                                                return other.name == entry.name && other.itemId == pack;
                                            }),
                      1)
                << entry.name.orderId << " " << entry.name.tokenDigest;
        // A purchase paid out is kept under both names, which read back as two of one purchase.
        for (const JournalEntry& entry : *readBack)
            EXPECT_TRUE(std::ranges::any_of(*written, [&](const JournalEntry& other) {
                return other.name.isOfSamePurchase(entry.name);
            }));
    }
    EXPECT_EQ(read.settledBefore, content.settledBefore);
}

TEST_F(JournalSaveTest, TheVersionBeforeReadsEachPurchaseAsNotedOrPaidOutAsThisOneKeptIt) {
    JournalSave::write(content);
    const AsTheVersionBeforeReadsIt before;

    for (const auto& [entries, noted] : {std::pair{&content.noted, true}, std::pair{&content.paidOut, false}})
        for (const auto& [name, itemId] : *entries)
            // A listed copy shows the token, with or without the order number.
            for (const PurchaseName& copy :
                 {name, PurchaseName{.orderId = {}, .tokenDigest = name.tokenDigest}}) {
                EXPECT_EQ(AsTheVersionBeforeReadsIt::names(before.noted, copy), noted)
                    << copy.orderId << " " << name.tokenDigest;
                EXPECT_EQ(AsTheVersionBeforeReadsIt::names(before.paidOut, copy), !noted)
                    << copy.orderId << " " << name.tokenDigest;
            }
    // A copy that shows only the number matches what is kept by that number.
    EXPECT_TRUE(AsTheVersionBeforeReadsIt::names(before.noted, nameOf("GPA.4", "")));
    EXPECT_TRUE(AsTheVersionBeforeReadsIt::names(before.paidOut, nameOf("GPA.6", "")));
}

} // namespace
} // namespace ruvid::test
