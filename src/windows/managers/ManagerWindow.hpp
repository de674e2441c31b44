#pragma once

#include "engine/controls/TabBar.hpp"
#include "ui/controls/GList.hpp"
#include "windows/managers/ManagerDialog.hpp"
#include "windows/managers/ManagerListItem.hpp"
#include "windows/managers/ManagerRoster.hpp"

namespace ruvid::windows {

class ManagerPanel;
class PurchaseBar;

/// The managers of one station: the one who runs it, those who wait, in a tab for each effect, and the price
/// of the next. The rules are `ManagerRoster`'s.
class ManagerWindow : public ManagerDialog, public Receives<StationId> {
public:
    ManagerWindow();

protected:
    void initialize() override;
    void onOpen() override;
    void onClose() override;

private:
    void addAssignedManager();
    void addWaitingList();
    void addHireBar();
    void listen();

    void showTabs();
    void showWaiting();
    void updateCostLab();
    void updataUI();

    void buyHandler();
    void canceldesignateHandler() const { m_roster.unassign(); }
    void managerlistitemDesignate(int managerId) const { m_roster.assign(managerId); }

    ManagerRoster m_roster;

    ManagerPanel* m_panel = nullptr;
    TabBar* m_tabs = nullptr;
    GList<ManagerListItem>* m_list = nullptr;
    ui::GLabel* m_emptyHint = nullptr;
    PurchaseBar* m_hire = nullptr;
};

} // namespace ruvid::windows
