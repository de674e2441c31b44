/*
 * Checks how a receipt and an order number become a purchase's name, and when two names mean one
 * purchase. The first two tests go through ofReceipt and compare with digests taken straight from
 * the plain token. The last builds its names by hand, so matching is tested apart from receipt
 * parsing.
 */
#include "sdk/billing/PurchaseName.hpp"

#include "platform/data/Crypto.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {
namespace {

using sdk::PurchaseName;

PurchaseName ofReceipt(std::string receipt, std::string orderId = "") {
    return PurchaseName::of(
        {.itemId = "com.plovix.ruvid.260", .orderId = std::move(orderId), .json = std::move(receipt)});
}

std::string digestOf(std::string_view token) {
    return platform::sha256Hex(asBytes(token));
}

TEST(PurchaseName, IsTheOrderNumberAndADigestOfTheReceiptsToken) {
    const std::string receipt = R"({"orderId":"","purchaseToken":"tok-1","quantity":1})";
    EXPECT_EQ(ofReceipt(receipt, "GPA.7"),
              (PurchaseName{.orderId = "GPA.7", .tokenDigest = digestOf("tok-1")}));
    EXPECT_EQ(ofReceipt(receipt), (PurchaseName{.orderId = {}, .tokenDigest = digestOf("tok-1")}));
    // Only a number made wholly of white space counts as none; one with a leading space is kept
    // untrimmed.
    EXPECT_EQ(ofReceipt("{}", " GPA.7"), (PurchaseName{.orderId = " GPA.7", .tokenDigest = {}}));
    for (const std::string blank : {" ", "\t \r\n"})
        EXPECT_EQ(ofReceipt(receipt, blank).orderId, "") << "'" << blank << "'";
    EXPECT_NE(ofReceipt(R"({"purchaseToken":"tok-2"})"), ofReceipt(receipt));
    // The store's reader takes the last field of a name.
    EXPECT_EQ(ofReceipt(R"({"purchaseToken":"tok-1","purchaseToken":"tok-2"})").tokenDigest,
              digestOf("tok-2"));
}

TEST(PurchaseName, HasNoDigestForAReceiptWithoutATokenOfItsOwn) {
    // No order number is given, so empty() holds only if no digest was made either. A token counts
    // only as a non-empty string at the top level of one complete JSON object. The last receipt
    // nests a million arrays, which would exhaust the stack of a reader that recurses per level.
    for (const std::string& receipt : std::vector<std::string>{
             "",
             "RECEIPT",
             "{}",
             R"({"productId":"com.plovix.ruvid.260"})",
             R"({"purchaseToken":""})",
             R"({"purchaseToken":7})",
             R"({"purchaseToken":["tok"]})",
             R"({"inner":{"purchaseToken":"tok"}})",
             R"([{"purchaseToken":"tok"}])",
             R"({"purchaseToken":"tok")",
             R"({"purchaseToken":"tok"} {})",
             std::string(1'000'000, '[') + R"({"purchaseToken":"tok"})" + std::string(1'000'000, ']'),
         })
        EXPECT_TRUE(ofReceipt(receipt).empty()) << receipt.substr(0, 40);
}

TEST(PurchaseName, TellsTwoCopiesOfOnePurchaseByTheirTokensAndWhereOneLacksItByTheirOrderNumbers) {
    const std::string one = digestOf("tok-1");
    const std::string other = digestOf("tok-2");
    struct Case {
        PurchaseName first;
        PurchaseName second;
        bool same;
    };
    // Two digests decide alone: GPA.1 and GPA.2 with one digest match, GPA.1 twice with different
    // digests does not. Two empty names never match.
    for (const auto& [first, second, same] : std::vector<Case>{
             {{"GPA.1", one}, {"GPA.1", one}, true},
             {{"GPA.1", one}, {"", one}, true},
             {{"", one}, {"", one}, true},
             {{"GPA.1", one}, {"GPA.1", ""}, true},
             {{"GPA.1", ""}, {"GPA.1", ""}, true},
             {{"GPA.1", one}, {"GPA.1", other}, false},
             {{"GPA.1", one}, {"GPA.2", one}, true},
             {{"GPA.1", ""}, {"GPA.2", ""}, false},
             {{"", one}, {"GPA.1", ""}, false},
             {{"", one}, {"", other}, false},
             {{"", ""}, {"", ""}, false},
         }) {
        EXPECT_EQ(first.isOfSamePurchase(second), same)
            << first.orderId << first.tokenDigest << " " << second.orderId << second.tokenDigest;
        // The answer must not depend on which copy is asked.
        EXPECT_EQ(second.isOfSamePurchase(first), same);
    }
}

} // namespace
} // namespace ruvid::test
