#pragma once

#include "platform/core/Owner.hpp"

#include <string>

namespace ruvid::ui {
class Window;
}

namespace ruvid::windows {

/// The first steps of a purchase with real money: the order goes to the game server, and one that is accepted
/// goes on to the device's store, provided that the window which sells is still open.
class Checkout : public Owner {
public:
    explicit Checkout(const ui::Window& window);

    static void order(int productId);

private:
    void scPaymentCreateOrder(const std::string& storeProductId, const std::string& payload) const;

    const ui::Window& m_window;
};

} // namespace ruvid::windows
