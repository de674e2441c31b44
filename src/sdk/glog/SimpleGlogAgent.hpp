#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvid::support {
class Object;
}

namespace ruvid::sdk {

struct BaseLog;

/// Turns what the player does into log records. It stamps each with the user and the time, and hands it to
/// every described method of its handlers that takes that kind of record.
class SimpleGlogAgent {
public:
    using Handlers = std::vector<std::shared_ptr<support::Object>>;

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    /// Names the user of the records from now on.
    void initialize(std::optional<std::int64_t> userId);

    void onSignIn() const;
    void onSignOut() const;
    void onChargeRequest(std::string orderId, std::string productId, std::string currencyType,
                         double currencyNumber, double virtualCurrencyAmount, std::string paymentType) const;

    // No record is kept of these.
    void onChargeSuccessed(std::string_view /*orderId*/) const {}
    void onPurchase(std::string_view /*item*/, int /*itemNumber*/, double /*priceInVirtualCurrency*/) const {}
    void onUse(std::string_view /*item*/, int /*itemNumber*/) const {}
    void onWorkplaceUpgrade(int /*mine*/, int /*wptype*/, int /*beforeVal*/, int /*afterVal*/) const {}

    /// Stamps only what the record's producer has left unset.
    void dispatch(BaseLog&& record) const;

private:
    std::optional<std::string> m_userId;
    Handlers m_handlers;
};

} // namespace ruvid::sdk
