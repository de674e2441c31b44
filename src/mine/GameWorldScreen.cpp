/*
 * Builds the mine's screen and keeps its scene scrolled to a useful place. Opening runs as a chain
 * of callbacks: the world model loads, the scene is built from it, and then scrolling, menus and
 * hints are added. The holder carries the scene and is what moves, while the menus are added to
 * the screen itself and stay put. Tutorial and world commands may scroll too, and all of them go
 * through scrollTo.
 */
#include "mine/GameWorldScreen.hpp"

#include "config/constants/SoundType.hpp"
#include "engine/display/Quad.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/WorkView.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/stage/StageManager.hpp"
#include "widgets/menus/BottomMenuUI.hpp"
#include "widgets/menus/TopMenuUI.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

namespace ruvid::mine {

using config::TutorialHint;
using widgets::BottomMenuUI;

namespace {

constexpr Color backdropColor = 0x948246;

/// How far the tutorial's targets stay from the top of the screen, where the menu is, in scene units.
constexpr double revealTopMargin = 220;
constexpr double revealBottomMargin = 60;

/// A new player must see this much of the first shaft, or the scene starts lower down. In layout units.
constexpr double firstShaftGlimpse = 100;
constexpr double newbieScroll = 300;

} // namespace

void GameWorldScreen::initialize() {
    // Fits the scene's width to the stage. Distances in scene units have to be multiplied by this
    // before they are compared with stage heights.
    m_sceneScale = StageManager::stageLayoutWidth() / layout::sceneWidth;
    GameWorldModelLocator::instance().scale = m_sceneScale;

    add<Quad>(StageManager::stageLayoutSize(), backdropColor);
    m_holder = &add<Sprite>();
    m_scene = &m_holder->add<WorkView>();
    m_scene->setScale(m_sceneScale);

    widgets::TutorialModal::instance().setScene(*m_holder, {this, &GameWorldScreen::reveal});
    NResponder::add(ApplicationCMD::NEWBIE_PHASE, {this, &GameWorldScreen::showNewbiePhase});
    NResponder::add(ApplicationCMD::SELECT_WORLD, {this, &GameWorldScreen::leaveBareRock});
    SoundModelLocator::instance().playMusic(SoundType::MUSIC_FARMLAND);
}

void GameWorldScreen::onOpen() {
    GameWorldModelLocator::instance().init({this, &GameWorldScreen::onLayoutLoaded});
    ScreenManager::setLoadingState(false);
}

void GameWorldScreen::onLayoutLoaded() {
    m_scene->resetData({this, &GameWorldScreen::onSceneBuilt});
}

// The boot view stays until the scene exists. Scrolling is set up after that as well, because it
// takes its range from the height of the built background.
void GameWorldScreen::onSceneBuilt() {
    if (const auto bootView = StageManager::loading())
        bootView->destroy();
    addScrolling();
    addMenus();
    announceHints();
    WindowManager::setCurrentWindow(WindowType::DIALOG_AD_COLLECT);
}

void GameWorldScreen::addScrolling() {
    m_scrolling.emplace(*m_holder, 1, 1, StageManager::stageLayoutWidth(),
                        m_scene->bgHeight() * m_sceneScale);
    m_scrolling->canScaled = false;
    m_holder->touched.connect(
        {this, [this](const TouchEvent& event) { m_scrolling->getPhase(event.touches); }});
    // Touch and wheel handlers both use m_scrolling, so they are connected after it has been
    // filled.
    m_holder->wheeled.connect({&*m_scrolling, &ScaleManager::turnWheel});
}

void GameWorldScreen::addMenus() {
    add<widgets::TopMenuUI>().setScale(m_sceneScale);

    // The bar's height is scaled along with the bar, so its lower edge meets the bottom of the
    // stage.
    const double barTop = StageManager::stageLayoutHeight() - BottomMenuUI::barHeight * m_sceneScale;
    m_bottomMenu = &addAt<BottomMenuUI>({0, barTop});
    m_bottomMenu->setScale(m_sceneScale);
    m_bottomMenu->setVisible(!GameWorldModelLocator::instance().newbiephase());
}

// The shop hint goes out when the model allows the arrow and isFirstBuy is not set; the scene's
// own hints follow in either case.
void GameWorldScreen::announceHints() const {
    if (GameWorldModelLocator::instance().newbiArrowOpenMineItem() &&
        !LoginModelLocator::instance().isFirstBuy)
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, TutorialHint::Shop);
    m_scene->announceHints();
}

void GameWorldScreen::showNewbiePhase(bool running) {
    // The command is registered in initialize, so it may arrive before addMenus has made the bar.
    // addMenus then reads the phase from the model.
    if (m_bottomMenu)
        m_bottomMenu->setVisible(!running);

    // Where the first shaft begins on the screen at the current scroll. On a stage 1,000 high, a
    // shaft at 950 leaves 50 of the 100 wanted, and the scene moves up to -300.
    const double firstShaft = m_holder->y() + layout::shaftTop(0) * m_sceneScale;
    if (running && firstShaft + firstShaftGlimpse > StageManager::stageLayoutHeight())
        scrollTo(-newbieScroll);
}

// Scrolls just far enough to bring the area between the two margins, and leaves the scene alone if
// it is there already.
void GameWorldScreen::reveal(const Rect& stageArea) {
    // The area comes in stage coordinates, while the sums below are in those of this screen.
    const Rect area = globalTransform().inverted().apply(stageArea);
    const double tooHigh = revealTopMargin * m_sceneScale - area.y;
    const double tooLow =
        area.bottom() + revealBottomMargin * m_sceneScale - StageManager::stageLayoutHeight();
    // At scale 1, an area that starts at 100 is 120 too high, so the scene moves down by 120. On a
    // stage 1,000 high, one that ends at 1,100 is 160 too low and moves up to end at 940.
    scrollTo(m_holder->y() + std::max(tooHigh, 0.0) - std::max(tooLow, 0.0));
}

// Returns to the top if the chosen mine ends above the visible part. At scale 1, a scene dragged
// to -2,000 with shafts down to 1,500 would end at -500, above the margin of 220.
void GameWorldScreen::leaveBareRock() {
    // All mines share the scene, and so the depth that it has been dragged to.
    const double bottom = layout::shaftTop(GameWorldModelLocator::instance().shaftCount());
    if (m_holder->y() / m_sceneScale + bottom < revealTopMargin)
        scrollTo(0);
}

void GameWorldScreen::scrollTo(double y) {
    // A scroll animation still running on the holder would overwrite the new position.
    Tween::cancelAll(*m_holder);
    // A positive position would open a gap above the scene, so 0 is the upper end.
    m_holder->setY(std::min(y, 0.0));
}

} // namespace ruvid::mine
