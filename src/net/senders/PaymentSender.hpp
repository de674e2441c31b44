#pragma once

#include "protocol/tables/Kinds.hpp"

#include <string>
#include <vector>

/// The three requests of a purchase with real money, in their order. Replies go to their handlers.
namespace ruvid::net::PaymentSender {

void send_CsPaymentCreateOrder(protocol::PeSocialProvider providerId, int productId);

/// `orderId` is the purchase's developer payload; the receipt is its data, then its signature.
void send_CsPaymentVerifyReceipt(protocol::PeSocialProvider providerId, const std::string& orderId,
                                 const std::vector<std::string>& receiptInfo);

/// `orderId` is the store's own id of the purchase that has been credited.
void send_CsPaymentOrderSent(protocol::PeSocialProvider providerId, const std::string& orderId);

} // namespace ruvid::net::PaymentSender
