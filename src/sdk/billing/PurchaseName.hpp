#pragma once

#include "platform/services/Billing.hpp"

#include <compare>
#include <string>

namespace ruvid::sdk {

/// What tells a purchase from every other, whatever the store leaves out: its order number where it has one,
/// else its purchase token. The store's documents let a purchase go without an order number when no order
/// goes with it, but give every purchase a token, which its receipt carries. Of the token only a digest is
/// kept, since the save keeps no receipt.
struct PurchaseName {
    /// Empty for a purchase that has neither, which nothing tells from another such one.
    [[nodiscard]] static PurchaseName of(const platform::Purchase& purchase);

    /// At most one of the two is set.
    std::string orderId;
    std::string tokenDigest;

    [[nodiscard]] bool empty() const { return orderId.empty() && tokenDigest.empty(); }

    auto operator<=>(const PurchaseName&) const = default;
};

} // namespace ruvid::sdk
