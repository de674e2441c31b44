/*
 * Builds a mine's island and handles its taps. setState() decides how it looks: dimmed with a
 * plain stone, locked with a price, or lit with its ore. A tap on a locked island plays the blast,
 * and a timer of the same length then makes the purchase and tells the owner through the callback.
 * A tap on an owned island shows the enter button, which goes again on a touch elsewhere or on
 * entering.
 */
#include "world/map/CityItem.hpp"

#include "config/ColorUtil.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/clocks/TimerManager.hpp"
#include "ui/controls/PixelImage.hpp"
#include "ui/resources/EmbedResource.hpp"
#include "ui/style/StyleNames.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/WideButton.hpp"
#include "world/map/CitySign.hpp"

namespace ruvid::world {

using enum CityState;

namespace {

constexpr double maskScale = 10;

/// The emblem, a stone or the lock, stands this far below the first quarter of the island's height.
constexpr double emblemDrop = 50;
constexpr double lockScale = 0.8;

/// The map opens at half size, at which the sign must still be easy to read.
constexpr double signScale = 1.5;
constexpr double signBelowEmblem = 62;

/// Above the emblem, since the southernmost island's sign touches the bottom of the screen.
constexpr double buttonAboveEmblem = 132;
constexpr Size enterButtonSize{250, 104};

constexpr double effectFrameRate = 12;
constexpr double effectScale = 1.6;
constexpr Seconds earningsClockLength = 24h;

std::string clockIdOf(const PsCfgMine& mine) {
    return "world_mine_" + std::to_string(mine.id());
}

Image& centered(Image& image, Point center) {
    image.centerPivot();
    image.setPosition(center);
    image.setTouchable(false);
    return image;
}

} // namespace

// Mine and pictures are held by reference, so both must outlive the island.
CityItem::CityItem(const PsCfgMine& mine, const TextureResource& pictures, Callback<> onUnlocked)
    : m_mine(mine), m_pictures(pictures), m_onUnlocked(std::move(onUnlocked)) {}

// The order matters: the emblem is placed by the area's size, the sign and the button by the
// badge. The effect comes last and so is drawn over the others.
void CityItem::onCreate() {
    setName("city" + std::to_string(m_mine.id()));
    setPosition(m_mine.posX(), m_mine.posY());
    addArea();
    addEmblem();
    addSign();
    addEnterButton();
    addOpeningEffect();
}

void CityItem::addArea() {
    auto picture = m_pictures.createImage(std::to_string(m_mine.id()));
    // An island without a mask answers in its whole rectangle.
    if (const auto mask = EmbedResource::getWorldAreaPng(m_mine.id()))
        picture = make<PixelImage>(picture->texture(), *mask, maskScale);
    m_area = &addChild(picture);
    // The raw touches only change the light; the action waits for a completed tap.
    m_area->touched.connect({this, &CityItem::onTouchHandler});
    m_area->tapped.connect({this, &CityItem::onAreaTapped});
}

void CityItem::addEmblem() {
    // On an island 400 high the emblem is centred at 400 / 4 + 50 = 150. The lock is added after
    // badge and stone, so it lies on top of them.
    const Point place{m_area->width() / 2, m_area->height() / 4 + emblemDrop};
    m_badge = &centered(addChild(m_pictures.createImage("city_badge")), place);
    m_stone = &centered(add<Image>(stoneTexture(m_pictures, 0)), place);
    m_lock = &centered(addChild(m_pictures.createImage("lock")), place);
    m_lock->setScale(lockScale);
}

void CityItem::addSign() {
    // Inserted at the badge's own index, so the sign lies behind the badge although it is made
    // later.
    m_sign = &addChildAt(make<CitySign>(m_mine.name(), m_mine.prodPropId()), *childIndex(*m_badge));
    m_sign->setPosition(m_badge->position() + Point(0, signBelowEmblem));
    m_sign->setScale(signScale);
}

void CityItem::addEnterButton() {
    // The centre of the button is 132 above that of the badge. For a badge at (200, 150) the
    // corner is (200 - 125, 150 - 132 - 52), or (75, -34).
    const Point corner = m_badge->position() - Point(0, buttonAboveEmblem) - Rect(enterButtonSize).center();
    m_enterButton =
        &addWideButton(*this, WideButton::Face::Green, {corner, enterButtonSize},
                       LocaleManager::getString("world.enterMine.@text"), {this, &CityItem::enterHandler});
    m_enterButton->setVisible(false);
}

void CityItem::addOpeningEffect() {
    m_openingEffect = &add<MovieClip>(m_pictures.getTextures("minelayer"), effectFrameRate);
    centered(*m_openingEffect, m_area->bounds().center()).setScale(effectScale);
    m_openingEffect->setLoop(false);
    m_openingEffect->stop();
    m_openingEffect->setVisible(false);
}

bool CityItem::isOpened() const {
    return m_state == STATE_CURRENT || m_state == STATE_OPENED;
}

void CityItem::setState(CityState state) {
    // Set first, because the three calls below read it.
    m_state = state;
    showLight(/*pressed=*/false);
    showEmblem();
    showAmount();
}

void CityItem::showEmblem() {
    const bool isClosed = m_state == STATE_CLOSED;
    m_badge->setVisible(!isClosed);
    m_lock->setVisible(m_state == STATE_WILLOPENED);
    m_stone->setVisible(m_state != STATE_WILLOPENED);
    m_stone->setTexture(stoneTexture(m_pictures, isClosed ? 0 : m_mine.mineralType()));
    // On a closed island the stone stands alone in the middle; otherwise it lies on the badge.
    m_stone->setY(isClosed ? m_area->height() / 2 : m_badge->y());
}

void CityItem::showAmount() {
    m_sign->setVisible(m_state != STATE_CLOSED);
    // Only the mine for sale has its price here. An opened one starts blank until its clock calls
    // showEarnings(), and the current one stays blank with its clock stopped.
    m_sign->setAmount(m_state == STATE_WILLOPENED ? std::optional(Mines::price(m_mine)) : std::nullopt);
    if (m_state == STATE_OPENED)
        TimerManager::addClock(clockIdOf(m_mine), earningsClockLength.count())
            ->registCallBack({}, {this, &CityItem::showEarnings});
    else
        TimerManager::stop(clockIdOf(m_mine));
}

void CityItem::showEarnings() {
    // Without a stored state the sign keeps what it shows.
    if (const model::MineState* state = Mines::stateOf(m_mine.id()))
        m_sign->setAmount(Mines::idleEarnings(*state));
}

// A press brightens the island whatever its state; releasing it goes back to plain for an owned
// mine and to dimmed for the others.
void CityItem::showLight(bool pressed) {
    if (pressed)
        ColorUtil::addDisplayObjectHigtLightFilter(*m_area);
    else if (isOpened())
        ColorUtil::removeDisplayObjectGrayFilter(*m_area);
    else
        ColorUtil::addDisplayObjectLowLightFilter(*m_area);
}

void CityItem::onTouchHandler(TouchEvent& event) {
    // Every phase but Began and Moved restores the resting light, so an ended touch does not leave
    // the island bright.
    if (m_state != STATE_CLOSED && event.touch.phase != TouchPhase::Hover)
        showLight(event.touch.phase == TouchPhase::Began || event.touch.phase == TouchPhase::Moved);
}

void CityItem::onAreaTapped() {
    if (isOpened())
        showEnterButton();
    else if (m_state == STATE_WILLOPENED && !m_unlockTimer.isRunning())
        unlockMine();
}

void CityItem::unlockMine() {
    // A check before the show only; nothing is paid until completeHandler().
    if (!LoginModelLocator::instance().canAfford(Currency::Gold, Mines::price(m_mine)))
        return sayCashIsShort();
    m_openingEffect->setVisible(true);
    m_openingEffect->play();
    // A clip of 18 frames at 12 a second lasts 1.5 s, so the timer runs for 1500 ms.
    const Seconds length{m_openingEffect->numFrames() / effectFrameRate};
    m_unlockTimer.start(std::chrono::round<Milliseconds>(length), {this, &CityItem::completeHandler});
}

void CityItem::completeHandler() {
    m_openingEffect->stop();
    m_openingEffect->setVisible(false);
    // The cash may have changed during the blast, so the purchase can still fail here. The island
    // does not change its own state; a new one reaches it through setState().
    if (Mines::unlock(m_mine))
        m_onUnlocked();
    else
        sayCashIsShort();
}

void CityItem::showEnterButton() {
    m_enterButton->setVisible(true);
    // The watch covers the whole island, so a touch on its picture or sign does not count as
    // outside.
    m_outsideTouch.watch();
}

// Also the callback of the outside touch, which has stopped watching by then. Entering the mine
// relies on the stop here.
void CityItem::hideEnterButton() {
    m_enterButton->setVisible(false);
    m_outsideTouch.stop();
}

void CityItem::enterHandler() {
    hideEnterButton();
    GameWorldModelLocator::instance().enteMinefield(m_mine.id());
}

} // namespace ruvid::world
