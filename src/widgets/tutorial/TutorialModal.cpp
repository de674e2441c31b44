/*
 * Points at one target at a time while a lock swallows touches elsewhere. A request is stored in
 * fields, the stage is locked, and the target is tried at once and then on a timer until it is on
 * the stage. When it is found, the scene scrolls to it, its bounds are converted to the pointer's
 * coordinates and the pointer is shown there. A tap on the pointer hides it and dispatches the
 * stored step, but the lock remains for the next step or for an explicit unlock.
 */
#include "widgets/tutorial/TutorialModal.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "widgets/tutorial/TutorialTip.hpp"

namespace ruvid::widgets {

namespace {

Sprite& container() {
    return LayerManager::getLayer(LayerManager::LAYER_NAME_TOP);
}

/// The class of the object, and its name when it has one.
std::string textOf(const DisplayObject& object) {
    const std::string type = Log::Target(&object).className();
    return object.name().empty() ? type : type + " " + object.name();
}

/// Swallows every touch, except while an alert waits beneath it. The alert has a blocker of its own.
class StageLock final : public Sprite {
public:
    StageLock() { addChild(StageManager::createStageModalBlocker({}, 0x000000, 0)); }

private:
    DisplayObject* hitTest(Point point) override {
        return TipManager::isAlerting() ? nullptr : Sprite::hitTest(point);
    }
};

} // namespace

void TutorialModal::setScene(Sprite& pargetstage, Reveal reveal) {
    m_pargetstage = shared(pargetstage);
    m_reveal = std::move(reveal);
}

void TutorialModal::pointTarget(DisplayObject* target, std::optional<std::string> tip, int direction,
                                std::optional<Point> offset, std::optional<ModalData> data) {
    if (!target)
        return;
    // Held weakly, since the target may be destroyed between two retries; tryToPoint then fails
    // just as it does for one off the stage.
    m_target = shared(*target);
    m_tip = std::move(tip);
    m_direction = direction;
    m_offset = offset;
    m_modalData = data.value_or(ModalData{});
    lockStage();

    // The count and timer of an earlier request are cleared, so that its retries cannot use up the
    // tries of this one.
    m_currentCount = 0;
    m_retry.stop();
    if (!tryToPoint())
        m_retry.repeat(retryPeriod, {this, &TutorialModal::retry});
}

void TutorialModal::retry() {
    // The immediate try in pointTarget is not counted. Failed retries raise the count from 1 to 5,
    // and the fifth gives up, about a second after the request.
    if (tryToPoint() || ++m_currentCount < maxCount)
        return;
    const auto target = m_target.lock();
    Log::fatal(nullptr, "[TutorialModal]pointTarget指向的UI未在舞台:", target ? textOf(*target) : "");
    // Nothing but the last step takes the lock down, so a player left under it could never play on.
    hide();
    unlockStage();
}

bool TutorialModal::tryToPoint() {
    const auto target = m_target.lock();
    if (!target || !target->stage())
        return false;

    m_retry.stop();
    // Scrolling comes before the bounds are measured below, because it moves the target; measured
    // earlier, the pointer would mark the place the target had left.
    if (const auto scene = m_pargetstage.lock(); scene && scene->contains(*target))
        m_reveal(target->globalBounds());
    // The pointer joins the layer after the lock, so that it lies above it and can be tapped. It
    // must also be in place before bounds are taken in its coordinates.
    container().addChild(shared(tutorialTip()));
    pointBounds(target->boundsIn(tutorialTip()), m_tip, m_direction, m_offset, m_modalData);
    return true;
}

void TutorialModal::pointBounds(std::optional<Rect> bounds, std::optional<std::string> tip, int direction,
                                std::optional<Point> offset, std::optional<ModalData> data) {
    Rect area = bounds.value_or(Rect{});
    if (offset)
        area = {area.origin() + *offset, area.size()};
    m_tip = std::move(tip);
    m_direction = direction;
    m_offset = offset;
    m_modalData = data.value_or(ModalData{});

    container().addChild(shared(tutorialTip()));
    tutorialTip().show(m_tip, m_direction, area);
}

TutorialTip& TutorialModal::tutorialTip() {
    if (!m_tutorialTip) {
        m_tutorialTip = make<TutorialTip>();
        m_tutorialTip->touched.connect({this, &TutorialModal::onPointerTouch});
    }
    return *m_tutorialTip;
}

void TutorialModal::onPointerTouch(const TouchEvent& event) {
    // A second finger may still be on a pointer that the first has dismissed.
    if (event.touch.phase != TouchPhase::Ended || !m_tutorialTip->parent())
        return;
    // The step is copied and the pointer hidden before the dispatch, because a handler may point
    // at the next target at once; hiding afterwards would take that new pointer away.
    const auto step = m_modalData.func;
    hide();
    if (step)
        NResponder::dispatch(ApplicationCMD::NEWBIE_STEP, *step);
}

void TutorialModal::hide() {
    // Ends a pending search too, so that a late retry cannot bring the pointer back.
    m_retry.stop();
    if (m_tutorialTip)
        m_tutorialTip->removeFromParent();
}

void TutorialModal::lockStage() {
    if (!m_stageModal)
        m_stageModal = make<StageLock>();
    container().addChild(m_stageModal);
}

void TutorialModal::unlockStage() {
    if (m_stageModal)
        m_stageModal->removeFromParent();
}

} // namespace ruvid::widgets
