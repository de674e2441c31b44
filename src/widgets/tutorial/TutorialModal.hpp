#pragma once

#include "engine/display/Sprite.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Timer.hpp"

#include <optional>
#include <string>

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

    /// A target that is not on the stage is looked for this often, and this many times.
    static constexpr Milliseconds retryPeriod = 200ms;
    static constexpr int maxCount = 5;

    /// What a tap on the pointer announces.
    struct ModalData {
        bool hasModal = false;
        /// The step that `NEWBIE_STEP` names; without one the tap announces nothing.
        std::optional<int> func;
    };

    /// Scrolls the scene so that an area, in stage coordinates, is in view.
    using Reveal = Callback<void(const Rect&)>;

    /// Names the container that scrolls. A target inside it is revealed before it is pointed at, since the
    /// player cannot scroll a locked stage.
    void setScene(Sprite& pargetstage, Reveal reveal);

    /// Locks the stage and points at `target`; without one it does nothing. A target that is not on the
    /// stage is looked for again until `maxCount` tries have failed; then the stage is unlocked.
    void pointTarget(DisplayObject* target, std::optional<std::string> tip = {}, int direction = 1,
                     std::optional<Point> offset = {}, std::optional<ModalData> data = {});

    /// Shows the pointer over an area of the top layer, moved by `offset`.
    void pointBounds(std::optional<Rect> bounds, std::optional<std::string> tip, int direction,
                     std::optional<Point> offset, std::optional<ModalData> data);

    /// Takes the pointer away and leaves the lock.
    void hide();

    void lockStage();
    void unlockStage();

private:
    void retry();
    [[nodiscard]] bool tryToPoint();
    /// Made once, and kept at the corner of the top layer, whose coordinates are its own.
    TutorialTip& tutorialTip();
    void onPointerTouch(const TouchEvent& event);

    std::weak_ptr<DisplayObject> m_target;
    std::optional<std::string> m_tip;
    int m_direction = 1;
    std::optional<Point> m_offset;
    ModalData m_modalData;

    std::weak_ptr<Sprite> m_pargetstage;
    Reveal m_reveal;
    std::shared_ptr<TutorialTip> m_tutorialTip;
    std::shared_ptr<DisplayObject> m_stageModal;
    platform::Timer m_retry;
    int m_currentCount = 0;
};

} // namespace ruvid::widgets
