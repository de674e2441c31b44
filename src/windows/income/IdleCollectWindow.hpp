#pragma once

#include "widgets/parts/DialogParts.hpp"
#include "windows/income/VideoOfferDialog.hpp"

namespace ruvid::windows {

/// Pays what the shown mine earned while the player was away, or twice that for a video. With nothing to pay
/// it closes at once.
///
/// Until it has settled the earnings, the mine's time away keeps counting, so they are never lost.
class IdleCollectWindow : public VideoOfferDialog {
public:
    IdleCollectWindow();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addSummary();
    void addButtons();

    void watchVideo();
    void collect(int factor);

    /// Tells a video's reward whether the earnings on offer are still those that it was watched for.
    int m_opening = 0;

    GLabel* m_timeAway = nullptr;
    AmountTag* m_amount = nullptr;
    GButton* m_video = nullptr;
};

} // namespace ruvid::windows
