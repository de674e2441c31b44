#pragma once

#include "widgets/parts/DialogParts.hpp"
#include "windows/income/VideoOfferDialog.hpp"

namespace ruvid::windows {

/// Doubles the shown mine's income for four hours a video, up to a day, and shows how much of that is left.
class ADSpeedUpWindow : public VideoOfferDialog {
public:
    ADSpeedUpWindow();

protected:
    void initialize() override;
    void onOpen() override;
    void onClose() override;

private:
    void addBoostState();
    void addWatchButton();

    void showBoost();
    void showTimeLeft(const std::string& timeLeft);

    void watchVideo();
    void completeHandler();

    GLabel* m_invitation = nullptr;
    GLabel* m_timeLeft = nullptr;
    GProgressBar* m_bar = nullptr;
    GButton* m_video = nullptr;
    DisplayObject* m_pointer = nullptr;
};

} // namespace ruvid::windows
