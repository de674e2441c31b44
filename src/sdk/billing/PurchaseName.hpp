#pragma once

#include "platform/services/Billing.hpp"

#include <string>

namespace ruvid::sdk {

/// What tells a purchase from every other, whatever copy of it the store hands over. The store knows a
/// purchase by its token, which its receipt carries, and its documents let a purchase go without an order
/// number when no order goes with it; nor do they promise that every copy of one purchase shows the same.
/// So two names are of one purchase when their tokens agree, and only where one of them lacks a token, when
/// their order numbers do. Of the token only a digest is kept, since the save keeps no receipt.
struct PurchaseName {
    /// Empty for a copy that has neither, which nothing tells from another such one. An order number of
    /// nothing but spaces is none.
    [[nodiscard]] static PurchaseName of(const platform::Purchase& purchase);

    [[nodiscard]] static bool isOrderNumber(std::string_view text);

    std::string orderId;
    std::string tokenDigest;

    [[nodiscard]] bool empty() const { return orderId.empty() && tokenDigest.empty(); }

    [[nodiscard]] bool isOfSamePurchase(const PurchaseName& other) const;

    /// The same fields, where copies of one purchase may differ.
    bool operator==(const PurchaseName&) const = default;

    /// Takes what another name of the same purchase knows and this one does not. Whether it learned anything.
    bool learn(const PurchaseName& other);
};

} // namespace ruvid::sdk
