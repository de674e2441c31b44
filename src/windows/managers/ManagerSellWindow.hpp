#pragma once

#include "ui/dialogs/DialogFlat.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/managers/ManagerRoster.hpp"

namespace ruvid::windows {

class ManagerCard;

/// Sells a waiting manager back: for half of what was paid, or after a video for all of it.
class ManagerSellWindow : public DialogFlat, public Receives<Manager> {
public:
    ManagerSellWindow();

protected:
    void initialize() override;
    void onData() override;

private:
    void addManager();
    void addPrice();
    void addButtons();

    void onHalfSell();
    void onAllSell();
    void doSell(int managerId, ManagerRoster::Refund refund);

    ManagerCard* m_card = nullptr;
    GLabel* m_duration = nullptr;
    AmountTag* m_price = nullptr;
};

} // namespace ruvid::windows
