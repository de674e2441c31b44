#pragma once

#include "platform/core/Timer.hpp"
#include "ui/dialogs/DialogFlat.hpp"
#include "windows/upgrade/UpgradeOffer.hpp"

namespace ruvid::windows {

class FigureRow;
class MilestoneMeter;
class PurchaseBar;

/// Raises the level of a shaft, the elevator or the warehouse, and shows what that brings.
///
/// Players tap its button in bursts. So a purchase changes the model at once, but the save and the scene wait
/// for a pause, or for the window to close.
class UpgradeWindow : public DialogFlat, public Receives<StationId> {
protected:
    void initialize() override;
    void onOpen() override;
    void onClose() override;

private:
    void addHeader();
    void addFigureRows();
    void addStepSelector();
    void addPurchaseBar();

    void selectCallBack(int option);
    void updataUI();
    void showFigures(const UpgradeOffer& offer);

    void upgradeHandler();
    void laterRefresh();
    void refreshView();
    static void initTutorial();

    void newbieStepHandler(int step);
    void endNewbiePhaseIfDue() const;

    StationId m_station;
    UpgradeStep m_step = UpgradeStep::One;
    bool m_hasBought = false;
    platform::Timer m_laterRefresh;
    platform::Timer m_tutorialPause;

    ui::GIcon* m_portrait = nullptr;
    MilestoneMeter* m_milestone = nullptr;
    std::array<FigureRow*, 5> m_rows{};
    PurchaseBar* m_purchase = nullptr;
};

} // namespace ruvid::windows
