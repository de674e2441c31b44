#pragma once

#include "engine/display/Sprite.hpp"
#include "platform/core/Timer.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::widgets {

class TutorialTip;

/// The tutorial's pointer, and the invisible lock that keeps the player from touching anything else.
/// A tap on the pointer announces `NEWBIE_STEP` and takes the pointer away; the lock stays until
/// `unlockStage`.
class TutorialModal : public Singleton<TutorialModal> {
public:
    /// The steps of the newbie phase, in order.
    static constexpr int MINERITEM = 1001;
    static constexpr int ELEVATORITEM = 1002;
    static constexpr int CARRYWORKERITEM = 1003;
    static constexpr int UPGREADBTN = 1004;
    static constexpr int UPGRADEWINDOW_BTN = 1005;

    /// Scrolls the scene so that an area, in stage coordinates, is in view.
    using Reveal = Callback<void(const Rect&)>;

    /// Names the container that scrolls. A target inside it is revealed before it is pointed at, since the
    /// player cannot scroll a locked stage.
    void setScene(Sprite& pargetstage, Reveal reveal);

    /// Locks the stage and points at `target`. One that is not on the stage is given a second to get there;
    /// after that the stage is unlocked.
    void pointTarget(DisplayObject& target, NewbieStepInfoData step);

    /// Shows the pointer over an area of the top layer.
    void pointBounds(const Rect& bounds, NewbieStepInfoData step);

    /// Takes the pointer away and leaves the lock.
    void hide();

    void lockStage();
    void unlockStage();

private:
    void retry();
    [[nodiscard]] bool tryToPoint();
    void onPointerTouch(const TouchEvent& event);

    NewbieStepInfoData m_step;
    std::weak_ptr<DisplayObject> m_target;
    std::weak_ptr<Sprite> m_pargetstage;
    Reveal m_reveal;
    std::shared_ptr<TutorialTip> m_tutorialTip;
    std::shared_ptr<DisplayObject> m_stageModal;
    platform::Timer m_retry;
    int m_currentCount = 0;
};

} // namespace ruvid::widgets
