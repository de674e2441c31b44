/*
 * Builds the parts of a manager's post once, in the constructor, and from then on repaints them
 * from the skill's phase. Two signals drive the repainting: `updated` redraws the whole post,
 * `ticked` no more than the text of the clock. The skill button calls straight into the skill, and
 * the result comes back through `updated`, so nothing here keeps a phase of its own. The figure is
 * made when the skill first has a director, and is kept and reused after that.
 */
#include "mine/stations/ManagerItem.hpp"

#include "config/ColorUtil.hpp"
#include "mine/scene/Plate.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/WorkerMovieClip.hpp"
#include "mine/stations/ManagerSkill.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "platform/core/Random.hpp"
#include "protocol/tables/ManagerRows.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::mine {

namespace {

constexpr double slotWidth = 240;
constexpr Point silhouettePosition{40, 50};
constexpr double silhouetteScale = 0.8;
constexpr Point figurePosition{0, 18};
constexpr Point auraPosition{-40, -30};
constexpr double auraFps = 8;
constexpr Rect clockFace{45, -44, 124, 52};
constexpr double clockTextInset = 9;
constexpr Point skillButtonPosition{60, -60};
constexpr Point skillIconPosition{10, 10};

constexpr int shortestRoutine = 10;
constexpr int routineSpread = 10;

/// An order of a figure's two clips, so that no two managers move alike.
std::vector<int> randomRoutine() {
    auto& random = platform::Random::instance();
    std::vector<int> routine(shortestRoutine + random.below(routineSpread));
    // Each entry is an index into the clip list that `showFigure` builds: 0 is the work clip, 1
    // the idle one.
    std::ranges::generate(routine, [&] { return random.below(2); });
    return routine;
}

} // namespace

// The parts must be in place before `showSkill` runs, since it uses the clock, the aura, the
// button and its icon without testing for null.
ManagerItem::ManagerItem(StationId station, ManagerSkill& skill) : m_station(station), m_skill(skill) {
    addPost();
    addClock();
    addSkillButton();

    m_skill.updated.connect({this, &ManagerItem::showSkill});
    m_skill.ticked.connect({this, &ManagerItem::showTimeLeft});
    // The skill may have settled on its phase before this item was connected, so the first
    // painting can't wait for a signal.
    showSkill();
}

void ManagerItem::addPost() {
    m_post = &add<Sprite>();
    m_post->tapped.connect({this, &ManagerItem::openWindow});
    // A scale of -1 flips the post about its left edge, and the shift by the slot's width brings
    // it back into place: the outline's x of 40 lands at 240 - 40 = 200. The clock and the button
    // are children of the item, not of the post, and so aren't mirrored.
    if (m_station == StationId::warehouse()) {
        m_post->setScaleX(-1);
        m_post->setX(slotWidth);
    }

    // Added first, so that it is drawn behind the outline and the figure.
    m_aura = &m_post->addAt<MovieClip>(auraPosition, art::frames("managereffect"), auraFps);
    m_aura->setTouchable(false);
    m_silhouette = &m_post->addAt<Image>(silhouettePosition, art::scene("ManagerSilhouette"));
    m_silhouette->setScale(silhouetteScale);
}

void ManagerItem::addClock() {
    m_clock = &add<Sprite>();
    m_clock->setTouchable(false);
    m_clock->add<Plate>(clockFace);
    m_timeLeft = &addCenteredLabel(*m_clock, STYLE_BLACK_GROW_30, {},
                                   {clockFace.x, clockFace.y + clockTextInset}, clockFace.width);
}

void ManagerItem::addSkillButton() {
    m_skillButton = &addButton(*this, STYLE_BUTTON_BLUE_SMALL, {}, skillButtonPosition,
                               {&m_skill, &ManagerSkill::startBuffHandler});
    m_skillIcon = &m_skillButton->addAt<Image>(skillIconPosition);
}

void ManagerItem::showSkill() {
    using enum ManagerSkill::Phase;
    const ManagerSkill::Phase phase = m_skill.phase();

    // Without a director the last figure and icon stay as they are and are merely hidden below,
    // ready for the next manager.
    if (const auto* director = m_skill.director()) {
        showFigure(director->avatarRes());
        m_skillIcon->setTexture(findTexture(fmt::format("buff{}", director->skillIconRes())));
    }
    // Null until a first manager has been seen.
    if (m_figure) {
        m_figure->setVisible(phase != Vacant);
        if (phase == Cooling)
            ColorUtil::addDisplayObjectLowLightFilter(*m_figure);
        else
            m_figure->setFilter({});
    }
    m_silhouette->setVisible(phase == Vacant);
    m_skillButton->setVisible(phase == Ready);
    m_clock->setVisible(phase == Running || phase == Cooling);
    m_aura->setVisible(phase == Running);
    if (phase == Running)
        m_aura->play();
    else
        m_aura->stop();
    showTimeLeft();
}

void ManagerItem::showTimeLeft() {
    m_timeLeft->setText(m_skill.timeLeft());
}

void ManagerItem::showFigure(int avatar) {
    // The test for a figure is needed too: `m_avatar` starts at 0, so an avatar numbered 0 would
    // otherwise pass for one already shown.
    if (m_figure && avatar == m_avatar)
        return;
    m_avatar = avatar;

    const std::string figure = "Manager_" + GameWorldModelLocator::getManagerMCId(m_station.type, avatar);
    const std::vector clips{figure + "_work", figure + "_idle"};
    // A change of avatar swaps the clips of the same figure. The random routine is drawn once,
    // when the figure is made.
    if (m_figure)
        m_figure->resetMC(clips);
    else
        m_figure = &m_post->addAt<WorkerMovieClip>(figurePosition, clips, randomRoutine());
    m_figure->playAsArray();
}

void ManagerItem::openWindow() const {
    WindowManager::showWindow(WindowType::WINDOW_MANAGER, m_station);
}

} // namespace ruvid::mine
