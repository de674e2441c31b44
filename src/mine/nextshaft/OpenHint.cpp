/*
 * Puts up a tutorial ring and arrow, or takes them down, to match a flag of the game world. The
 * children themselves record whether the hint is up, so there is no second state to keep in step.
 * Taking it down reports the tutorial step and moves the tutorial on.
 */
#include "mine/nextshaft/OpenHint.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/StyleManager.hpp"
#include "widgets/tutorial/TutorialImg.hpp"

namespace ruvid::mine {

namespace {

constexpr double ringFps = 4;

/// Keeps the arrow off the price.
constexpr Point arrowLift{0, -44};

} // namespace

void OpenHint::updata() {
    const bool due = GameWorldModelLocator::instance().newbiArrowOpenMineItem();
    const bool shown = numChildren() > 0;
    // Acts only when flag and children differ, so repeated calls neither stack rings nor report
    // the step twice.
    if (due && !shown)
        show();
    else if (shown && !due)
        dismiss();
}

void OpenHint::show() {
    setTouchable(false);
    auto& ring = addChild(StyleManager::resource().createMovieClip("C", ringFps));
    ring.centerPivot();
    ring.setPosition(m_button.position());
    add<widgets::TutorialImg>().showTutorial(m_button, arrowLift);
}

void OpenHint::dismiss() {
    removeChildren();
    sdk::FirebaseManager::instance().event("Tutorial_Pass", "stepID", "openMine", "uiName", "openMineBtn");
    NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, config::TutorialHint::Shop);
}

} // namespace ruvid::mine
