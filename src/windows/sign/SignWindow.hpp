#pragma once

#include "platform/core/Timer.hpp"
#include "ui/dialogs/DialogFlat.hpp"
#include "windows/sign/DailyReward.hpp"

namespace ruvid::windows {

class SignItem;

/// The fourteen daily rewards. The game server keeps the cycle, and is asked at every opening; today's reward
/// can be collected only once its answer has come.
class SignWindow : public DialogFlat {
public:
    SignWindow();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addDescription();
    void addCalendar();
    void addCollectButton();

    void onAnswer(const protocol::ScDailyBonusInfo& answer);
    void offer(std::optional<DailyReward> reward);
    void collect();

    std::vector<SignItem*> m_days;
    ui::GButton* m_collectButton = nullptr;
    std::optional<DailyReward> m_curReward;

    /// The day that was just collected, for as long as an answer may still be from before that.
    std::optional<int> m_collectedDay;
    platform::Timer m_lateAnswers;
};

} // namespace ruvid::windows
