#pragma once

#include "ui/controls/GList.hpp"
#include "windows/managers/ManagerDialog.hpp"
#include "windows/overview/OverviewItem.hpp"

namespace ruvid::windows {

/// The managed shafts of the shown mine with what each digs, and one button that starts all their skills.
///
/// Its total is what the shafts dig, whether or not the elevator and the warehouse keep up.
class OverviewWindow : public ManagerDialog {
public:
    OverviewWindow();

protected:
    void initialize() override;
    void onOpen() override;
    void onClose() override;

private:
    void addTotal();
    void addList();
    void addStartAllButton();

    void updateSoon();
    void updateData();
    void speedHandler();

    AmountTag* m_total = nullptr;
    GList<OverviewItem>* m_list = nullptr;
    GLabel* m_emptyHint = nullptr;
};

} // namespace ruvid::windows
