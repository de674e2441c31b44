#include "sdk/billing/PurchaseName.hpp"

#include "platform/data/Crypto.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {
namespace {

using sdk::PurchaseName;

PurchaseName ofReceipt(std::string receipt) {
    return PurchaseName::of({.itemId = "com.plovix.ruvid.260", .orderId = "", .json = std::move(receipt)});
}

std::string digestOf(std::string_view token) {
    return platform::sha256Hex(asBytes(token));
}

TEST(PurchaseName, IsTheOrderNumberElseADigestOfTheReceiptsToken) {
    const std::string receipt = R"({"orderId":"","purchaseToken":"tok-1","quantity":1})";
    EXPECT_EQ(PurchaseName::of({.itemId = "a", .orderId = "GPA.7", .json = receipt}),
              (PurchaseName{.orderId = "GPA.7", .tokenDigest = {}}));
    EXPECT_EQ(ofReceipt(receipt), (PurchaseName{.orderId = {}, .tokenDigest = digestOf("tok-1")}));
    EXPECT_NE(ofReceipt(R"({"purchaseToken":"tok-2"})"), ofReceipt(receipt));
    // The store's reader takes the last field of a name.
    EXPECT_EQ(ofReceipt(R"({"purchaseToken":"tok-1","purchaseToken":"tok-2"})").tokenDigest,
              digestOf("tok-2"));
}

TEST(PurchaseName, IsEmptyForAReceiptWithoutATokenOfItsOwn) {
    for (const std::string& receipt : std::vector<std::string>{
             "",
             "RECEIPT",
             "{}",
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

} // namespace
} // namespace ruvid::test
