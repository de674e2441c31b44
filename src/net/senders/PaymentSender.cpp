/*
 * Packs each step of a purchase into its message and hands it to Services. Nothing here remembers
 * an order, enforces the sequence or waits for a reply, so the caller must make each call at the
 * right moment.
 */
#include "net/senders/PaymentSender.hpp"

#include "net/channel/Services.hpp"

namespace ruvid::net::PaymentSender {

using namespace protocol;

void send_CsPaymentCreateOrder(PeSocialProvider providerId, int productId) {
    Services::instance().sendProtobuf(CsPaymentCreateOrder{providerId, productId});
}

void send_CsPaymentVerifyReceipt(PeSocialProvider providerId, const std::string& orderId,
                                 const std::vector<std::string>& receiptInfo) {
    Services::instance().sendProtobuf(CsPaymentVerifyReceipt{providerId, orderId, receiptInfo});
}

void send_CsPaymentOrderSent(PeSocialProvider providerId, const std::string& orderId) {
    Services::instance().sendProtobuf(CsPaymentOrderSent{providerId, orderId});
}

} // namespace ruvid::net::PaymentSender
