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

constexpr int maxCount = 5;
constexpr Milliseconds retryPeriod = 200ms;

Sprite& container() {
    return LayerManager::getLayer(LayerManager::LAYER_NAME_TOP);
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

void TutorialModal::pointTarget(DisplayObject& target, NewbieStepInfoData step) {
    m_target = shared(target);
    m_step = std::move(step);
    m_currentCount = 0;
    lockStage();
    if (!tryToPoint())
        m_retry.repeat(retryPeriod, {this, &TutorialModal::retry});
}

void TutorialModal::retry() {
    if (tryToPoint() || ++m_currentCount < maxCount)
        return;
    Log::fatal(nullptr, "[TutorialModal]pointTarget指向的UI未在舞台:", m_step.uiName);
    hide();
    unlockStage();
}

bool TutorialModal::tryToPoint() {
    const auto target = m_target.lock();
    if (!target || !target->stage())
        return false;

    m_retry.stop();
    if (const auto scene = m_pargetstage.lock(); scene && scene->contains(*target))
        m_reveal(target->globalBounds());
    pointBounds(target->boundsIn(container()), m_step);
    return true;
}

void TutorialModal::pointBounds(const Rect& bounds, NewbieStepInfoData step) {
    m_step = std::move(step);
    if (!m_tutorialTip) {
        m_tutorialTip = make<TutorialTip>();
        m_tutorialTip->touched.connect({this, &TutorialModal::onPointerTouch});
    }
    container().addChild(m_tutorialTip);
    m_tutorialTip->show(m_step.tip, {bounds.origin() + m_step.arrowOffset, bounds.size()});
}

void TutorialModal::onPointerTouch(const TouchEvent& event) {
    // A second finger may still be on a pointer that the first has dismissed.
    if (event.touch.phase != TouchPhase::Ended || !m_tutorialTip->parent())
        return;
    hide();
    NResponder::dispatch(ApplicationCMD::NEWBIE_STEP, m_step.stepID);
}

void TutorialModal::hide() {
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
