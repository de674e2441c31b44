/*
 * Sends an order to the game server and, when the answer comes, starts the purchase in the
 * device's store.
 */
#include "windows/store/Checkout.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "net/senders/PaymentSender.hpp"
#include "sdk/billing/AndroidIABManager.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::windows {

Checkout::Checkout(const Window& window) : m_window(window) {
    NResponder::add(ApplicationCMD::SC_PAYMENT_CREATE_ORDER, {this, &Checkout::scPaymentCreateOrder});
}

void Checkout::order(int productId) {
    net::PaymentSender::send_CsPaymentCreateOrder(protocol::PeSocialProvider::GOOGLE_IAB, productId);
}

// Each selling window has its own Checkout listening for this same answer, so the test keeps a
// closed window from starting a purchase as well.
void Checkout::scPaymentCreateOrder(const std::string& storeProductId, const std::string& payload) const {
    if (m_window.isOpen())
        sdk::AndroidIABManager::instance().purchaseItem(storeProductId, payload);
}

} // namespace ruvid::windows
