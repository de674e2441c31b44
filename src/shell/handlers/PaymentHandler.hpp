#pragma once

#include "protocol/messages/Payment.hpp"

/// Moves a purchase on, each time the game server has approved a step of it.
namespace ruvid::shell::PaymentHandler {

void handleScPaymentCreateOrder(const protocol::ScPaymentCreateOrder& message);
void handleScPaymentVerifyReceipt(const protocol::ScPaymentVerifyReceipt& message);

} // namespace ruvid::shell::PaymentHandler
