/*
 * Carries a purchase from the created order to its consumption. An approved order is sent on as an
 * event with its product id and payload; a verified receipt has the product consumed. A refused
 * step is logged and goes no further.
 */
#include "shell/handlers/PaymentHandler.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Diagnostics.hpp"
#include "sdk/billing/AndroidIABManager.hpp"
#include "shell/handlers/Carries.hpp"

namespace ruvid::shell::PaymentHandler {

namespace {

bool namesProduct(const auto& message) {
    return carries(message, message.orderInfo) && carries(message, message.orderInfo().providerProductId);
}

} // namespace

void handleScPaymentCreateOrder(const protocol::ScPaymentCreateOrder& message) {
    // The order is looked at only after success, so a refusal is reported by its code even when it
    // carries none.
    if (message.resultCode() != protocol::PePaymentCreateOrderResult::COR_SUCCESS) {
        const std::string line = fmt::format("Create Order Error:{}", fmt::underlying(message.resultCode()));
        Log::fatal(nullptr, line);
        platform::Diagnostics::trace(line);
    } else if (namesProduct(message)) {
        const protocol::PsPaymentOrderInfo& order = message.orderInfo();
        // `fatal` serves as a plain log level here: success is logged with it as well, and the
        // handler goes on.
        Log::fatal(nullptr, "Create Order:ProductId:", order.providerProductId(),
                   "  oriderid:", order.developerPayload());
        NResponder::dispatch(ApplicationCMD::SC_PAYMENT_CREATE_ORDER, order.providerProductId(),
                             order.developerPayload());
    }
}

void handleScPaymentVerifyReceipt(const protocol::ScPaymentVerifyReceipt& message) {
    if (message.resultCode() != protocol::PePaymentVerifyReceiptResult::VRR_SUCCESS)
        Log::fatal(nullptr, "Verify Receipt Error:", message.resultCode());
    else if (namesProduct(message))
        sdk::AndroidIABManager::instance().consumeSpell(message.orderInfo().providerProductId());
}

} // namespace ruvid::shell::PaymentHandler
