#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace ruvid::platform {

/// A product that the store has been paid for.
struct Purchase {
    std::string itemId;
    std::string orderId;
    std::string developerPayload;
    std::string json;
    std::string signature;
};

/// The device's store. Requests are answered through the signals, from the loop.
/// A desktop has none: unless one was installed in `SingletonFactory` first, billing is not supported.
class Billing {
public:
    using Purchases = std::vector<Purchase>;

    static Billing& instance();

    virtual ~Billing() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    [[nodiscard]] virtual bool isServiceRunning() const = 0;
    virtual void startService(const std::string& publicKey) = 0;
    virtual void loadInventory() = 0;
    virtual void purchase(const std::string& itemId, const std::string& developerPayload) = 0;
    /// Consumes that very purchase, which the store knows by its receipt, or refuses. A listing may still
    /// name consumed purchases, so consuming "the" purchase of a product could take another than the game
    /// meant.
    virtual void consume(const Purchase& purchase) = 0;

    Signal<> serviceReady;
    Signal<> serviceNotSupported;
    Signal<const std::string& /*itemId*/, const Purchases&> purchaseSucceeded;
    Signal<const std::string& /*itemId*/, const std::string& /*errorText*/> purchaseFailed;
    Signal<const Purchases&> inventoryLoaded;
    Signal<int /*errorId*/, const std::string& /*errorText*/> inventoryFailed;
    Signal<const std::string& /*itemId*/, const Purchases&> consumeSucceeded;
    Signal<int /*errorId*/, const std::string& /*errorText*/> consumeFailed;
};

} // namespace ruvid::platform
